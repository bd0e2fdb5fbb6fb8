// Dialogs from templates, the dialog manager and message boxes.
// Included by win_user.h; do not include directly.
#ifndef GLYVANT_PLATFORM_WIN_DIALOGS_H
#define GLYVANT_PLATFORM_WIN_DIALOGS_H

// ---- Dialog styles (the resource compiler's symbol table has the same values) --------
#define DS_ABSALIGN 0x0001L
#define DS_SYSMODAL 0x0002L
#define DS_LOCALEDIT 0x0020L
#define DS_SETFONT 0x0040L
#define DS_MODALFRAME 0x0080L
#define DS_NOIDLEMSG 0x0100L

// ---- Standard command ids -----------------------------------------------------------
#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7

// ---- Dialog messages and window words ----------------------------------------------------
#define DM_GETDEFID (WM_USER + 0)
#define DM_SETDEFID (WM_USER + 1)
// The high word of DM_GETDEFID's result when a default button id is set.
#define DC_HASDEFID 0x534B

// The dialog window's extra bytes: the result of a message the dialog
// procedure answered with TRUE, the procedure, and a word for the program.
#define DLGWINDOWEXTRA 30
#define DWL_MSGRESULT 0
#define DWL_DLGPROC 4
#define DWL_USER 8

// WM_ENTERIDLE wParam: the owner's dialog is waiting for input.
#define MSGF_DIALOGBOX 0

// A dialog procedure: nonzero (in the low word) when it handled the message,
// 0 for the dialog manager's default handling. The result is pointer-wide so
// that a window procedure can serve as a dialog procedure.
typedef LRESULT(CALLBACK* DLGPROC)(HWND, UINT, WPARAM, LPARAM);

// Runs the dialog template `templateName` (names ignore case) as a modal
// dialog owned by `owner`; returns the code given to EndDialog, or -1 when
// the dialog cannot be built.
int WINAPI DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC dialogProc);
BOOL WINAPI EndDialog(HWND dialog, int result);
// The dialog manager's handling of a message the dialog procedure left alone.
LRESULT WINAPI DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The dialog keyboard for `msg`; TRUE when the message was for the dialog
// (it has then been handled or dispatched).
BOOL WINAPI IsDialogMessage(HWND dialog, MSG* msg);

LRESULT WINAPI SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam,
                                  LPARAM lParam);
void WINAPI SetDlgItemText(HWND dialog, int id, LPCSTR text);
int WINAPI GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size);
void WINAPI SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
// *translated (when given) is FALSE for text that is no number in range.
UINT WINAPI GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
void WINAPI CheckDlgButton(HWND dialog, int id, UINT check);
UINT WINAPI IsDlgButtonChecked(HWND dialog, int id);
void WINAPI MapDialogRect(HWND dialog, LPRECT rect);
void WINAPI MessageBeep(UINT type);

// ---- Message boxes ------------------------------------------------------------------------
#define MB_OK 0x0000
#define MB_OKCANCEL 0x0001
#define MB_ABORTRETRYIGNORE 0x0002
#define MB_YESNOCANCEL 0x0003
#define MB_YESNO 0x0004
#define MB_RETRYCANCEL 0x0005
#define MB_TYPEMASK 0x000F

#define MB_ICONHAND 0x0010
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONQUESTION 0x0020
#define MB_ICONEXCLAMATION 0x0030
#define MB_ICONASTERISK 0x0040
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_ICONMASK 0x00F0

#define MB_DEFBUTTON1 0x0000
#define MB_DEFBUTTON2 0x0100
#define MB_DEFBUTTON3 0x0200
#define MB_DEFMASK 0x0F00

#define MB_APPLMODAL 0x0000
#define MB_SYSTEMMODAL 0x1000
#define MB_TASKMODAL 0x2000
#define MB_NOFOCUS 0x8000

// Modal, owned by `owner`, centred on the screen; caption "Error" when none
// is given. Returns the id of the button chosen (IDOK ...), 0 when the box
// cannot be shown.
int WINAPI MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT flags);

#endif
