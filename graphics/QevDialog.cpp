#include "graphics/QevDialog.h"

#include "framework/QevWindowProcs.h"
#include "framework/QevWindowRegistry.h"

QevDialog::QevDialog() = default;

QevDialog::~QevDialog() = default;

LRESULT QevDialog::HandleMessage() {
    switch (message) {
    case WM_INITDIALOG:
        return 1;
    case WM_COMMAND:
        // Only the id counts: the notification code and the control are not
        // looked at.
        if (wParam == IDOK || wParam == IDCANCEL) {
            Finish(wParam);
            return 0;
        }
        return QevWindow::HandleMessage();
    default:
        return QevWindow::HandleMessage();
    }
}

LRESULT QevDialog::DefaultProc() {
    return 0;
}

BOOL QevDialog::Execute() {
    return ExecuteTemplate(className, parent);
}

BOOL QevDialog::ExecuteTemplate(LPCSTR templateName, HWND owner) {
    // The dialog window's first message binds it to this object.
    frameRegistry.pending = this;
    const int result = DialogBox(GetProgramInstance(), templateName, owner, QEVFRAMEPROC);
    accepted = result == IDOK ? 1 : 0;
    return result == -1 ? 0 : 1;
}

void QevDialog::Finish(int code) {
    EndDialog(handle, code);
}
