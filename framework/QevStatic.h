// A static text: the system's STATIC control, which keeps its own window
// procedure.
#ifndef GLYVANT_FRAMEWORK_QEV_STATIC_H
#define GLYVANT_FRAMEWORK_QEV_STATIC_H

#include "framework/QevWindow.h"

class QevStatic : public QevWindow {
public:
    // No tab stop, no border.
    static constexpr DWORD DefaultStyle = WS_VISIBLE | SS_LEFT;
    static_assert(DefaultStyle == 0x10000000,
                  "the window and static control style values in the Windows 3.1 SDK reference (CreateWindow)");

    // Class "STATIC" with DefaultStyle; every other field as the window base.
    QevStatic();
    // Destroys the window while it still exists.
    ~QevStatic() override;
};

#endif
