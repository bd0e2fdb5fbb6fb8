// A single-line edit field: the system's EDIT control, which keeps its own
// window procedure; the owner works it with messages on GetHandle().
#ifndef GLYVANT_FRAMEWORK_QEV_EDIT_H
#define GLYVANT_FRAMEWORK_QEV_EDIT_H

#include "framework/QevWindow.h"

class QevEdit : public QevWindow {
public:
    static constexpr DWORD DefaultStyle = WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_LEFT;
    static_assert(DefaultStyle == 0x10810000,
                  "the window and edit control style values in the Windows 3.1 SDK reference (CreateWindow)");

    // Class "EDIT" with DefaultStyle; every other field as the window base.
    QevEdit();
    // Destroys the window while it still exists.
    ~QevEdit() override;
};

#endif
