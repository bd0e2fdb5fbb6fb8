// A modal dialog run from a dialog template in the program's resources, its
// messages handled by this object: the dialog window is bound to it through
// the frame registry's pending object and QEVFRAMEPROC, the dialog procedure.
#ifndef GLYVANT_GRAPHICS_QEV_DIALOG_H
#define GLYVANT_GRAPHICS_QEV_DIALOG_H

#include <windows.h>

#include "framework/QevWindow.h"

class QevDialog : public QevWindow {
public:
    // 1 when the last Execute ended with 1 (OK), 0 when it ended otherwise or
    // the dialog could not be built. Written only by Execute.
    BOOL accepted = 0;

    // className names the template, parent the owner window (0: none).
    QevDialog();
    // Nothing beyond QevWindow's; a completed run leaves no window.
    ~QevDialog() override;
    // The dialog's handler: WM_INITDIALOG returns 1 (the dialog manager then
    // focuses the first tab stop); a command with id IDOK or IDCANCEL ends the
    // dialog with that id (Finish) and returns 0, whatever its notification
    // code; every other message goes to QevWindow's, so returns DefaultProc.
    // A derived class that wants to keep the dialog open on IDOK handles that
    // command itself and does not pass it on.
    LRESULT HandleMessage() override;
    // 0 (FALSE), so that the dialog manager does its own default processing;
    // DefWindowProc must never be called for a dialog.
    LRESULT DefaultProc() override;

    // Runs the template named by className, owned by parent. 1 when the
    // dialog ran and has ended, 0 when it could not be built.
    BOOL Execute();
    // Runs the template as a modal dialog bound to this object; sets
    // accepted. 0 when DialogBox returned -1, otherwise 1.
    BOOL ExecuteTemplate(LPCSTR templateName, HWND owner);
    // Ends the running dialog; DialogBox returns code.
    void Finish(int code);
};

#endif
