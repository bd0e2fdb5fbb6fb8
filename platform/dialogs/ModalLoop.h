// Running a built dialog window as a modal dialog: the owner disabled, the
// dialog shown and focused, the dialog's own message loop until EndDialog.
#ifndef GLYVANT_PLATFORM_DIALOGS_MODAL_LOOP_H
#define GLYVANT_PLATFORM_DIALOGS_MODAL_LOOP_H

#include <windows.h>

namespace platform::dialogs {

// Sends WM_INITDIALOG; runs the dialog and destroys it; returns the code given
// to EndDialog (-1 when the loop ended on WM_QUIT, which is posted again, or
// the window went away without EndDialog). Each message is first offered to
// the message filter hooks with filterCode (MSGF_DIALOGBOX, MSGF_MESSAGEBOX).
int RunModalDialog(HWND dialog, HWND owner, LPARAM initParam, int filterCode);

}  // namespace platform::dialogs

#endif
