// An automatic check box: a QevButton with the check-box style. The system's
// BUTTON procedure handles it; the owner reads it with BM_GETCHECK.
#ifndef GLYVANT_FRAMEWORK_QEV_CHECK_BOX_H
#define GLYVANT_FRAMEWORK_QEV_CHECK_BOX_H

#include "framework/QevButton.h"

class QevCheckBox : public QevButton {
public:
    static constexpr DWORD DefaultStyle = WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
    static_assert(DefaultStyle == 0x10010003,
                  "the window and button style values in the Windows 3.1 SDK reference (CreateWindow)");

    // Class "BUTTON" with DefaultStyle; every other field as the window base.
    QevCheckBox();
    // Destroys the window while it still exists.
    ~QevCheckBox() override;
};

#endif
