// The focus inside a dialog as the dialog manager moves it: the controls'
// dialog codes, selecting an edit's text, and the default push button's look.
#ifndef GLYVANT_PLATFORM_DIALOGS_DIALOG_FOCUS_H
#define GLYVANT_PLATFORM_DIALOGS_DIALOG_FOCUS_H

#include <windows.h>

namespace platform::dialogs {

// The low bits of a button's style that say what kind of button it is.
constexpr DWORD kButtonTypeMask = 0x0F;

// The control's WM_GETDLGCODE answer for `msg` (may be null).
UINT DialogCode(HWND control, const MSG* msg = nullptr);
bool IsPushButton(HWND control);
// Moves the focus to a control as the dialog keyboard does: an edit gets all
// its text selected.
void FocusControl(HWND dialog, HWND control, bool selectText);
// Draws the focused push button as the default one, or the default id's
// button when the focus is on no push button.
void TrackDefaultButton(HWND dialog);
// Sends the dialog WM_COMMAND for control `id` as if it had been clicked.
void SendCommand(HWND dialog, int id);

}  // namespace platform::dialogs

#endif
