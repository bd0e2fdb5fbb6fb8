// A push button: the system's BUTTON control, which keeps its own window
// procedure; the owner works it with messages on GetHandle().
#ifndef GLYVANT_FRAMEWORK_QEV_BUTTON_H
#define GLYVANT_FRAMEWORK_QEV_BUTTON_H

#include "framework/QevWindow.h"

class QevButton : public QevWindow {
public:
    static constexpr DWORD DefaultStyle = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
    static_assert(DefaultStyle == 0x10010000,
                  "the window and button style values in the Windows 3.1 SDK reference (CreateWindow)");

    // Class "BUTTON" with DefaultStyle; every other field as the window base.
    QevButton();
    // Destroys the window while it still exists.
    ~QevButton() override;
};

#endif
