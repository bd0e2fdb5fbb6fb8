// The dialog window class ("#32770"): the dialog procedure first, then the
// dialog manager's default handling (DefDlgProc) for what it leaves alone.
#ifndef GLYVANT_PLATFORM_DIALOGS_DIALOG_CLASS_H
#define GLYVANT_PLATFORM_DIALOGS_DIALOG_CLASS_H

namespace platform::dialogs {

extern const char kDialogClass[];
// Registers the class on first use; later calls do nothing.
void RegisterDialogClass();

}  // namespace platform::dialogs

#endif
