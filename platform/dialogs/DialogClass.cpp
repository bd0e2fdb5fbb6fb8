#include "DialogClass.h"

#include <windows.h>

#include "DialogFocus.h"
#include "DialogRecord.h"
#include "user/ControlClass.h"

namespace platform::dialogs {

const char kDialogClass[] = "#32770";

namespace {

// Messages whose answer is the dialog procedure's own result rather than
// DWL_MSGRESULT.
bool AnswersDirectly(UINT message) {
    static const UINT kDirect[] = {WM_INITDIALOG, WM_CTLCOLOR,  WM_COMPAREITEM,
                                   WM_VKEYTOITEM, WM_CHARTOITEM, WM_QUERYDRAGICON};
    for (UINT m : kDirect)
        if (m == message) return true;
    return false;
}

HWND FirstTabStop(HWND dialog) { return GetNextDlgTabItem(dialog, 0, FALSE); }

// The control to give the focus to when the dialog gets it back.
HWND FocusTarget(HWND dialog, const DialogRecord& r) {
    if (r.savedFocus && IsChild(dialog, r.savedFocus) && IsWindowEnabled(r.savedFocus))
        return r.savedFocus;
    return FirstTabStop(dialog);
}

LRESULT OnActivate(HWND dialog, WPARAM wParam, LPARAM) {
    DialogRecord* r = FindDialog(dialog);
    if (!r) return 0;
    HWND focus = GetFocus();
    if (wParam == WA_INACTIVE) {
        if (focus && IsChild(dialog, focus)) r->savedFocus = focus;
    } else if (!focus || !IsChild(dialog, focus)) {
        FocusControl(dialog, FocusTarget(dialog, *r), false);
    }
    return 0;
}

LRESULT OnNextControl(HWND dialog, WPARAM wParam, LPARAM lParam) {
    HWND target = LOWORD(lParam) ? ParamHandle<HWND>(wParam)
                                 : GetNextDlgTabItem(dialog, GetFocus(), wParam != 0);
    FocusControl(dialog, target, true);
    return 0;
}

LRESULT OnSetDefId(HWND dialog, WPARAM id, LPARAM) {
    if (DialogRecord* r = FindDialog(dialog)) r->defId = id;
    TrackDefaultButton(dialog);
    return TRUE;
}

LRESULT OnGetDefId(HWND dialog, WPARAM, LPARAM) {
    DialogRecord* r = FindDialog(dialog);
    return r ? MAKELONG(r->defId, DC_HASDEFID) : 0;
}

// Close (Alt+F4, the system menu) is Cancel; a disabled Cancel button refuses it.
LRESULT OnClose(HWND dialog, WPARAM, LPARAM) {
    HWND cancel = GetDlgItem(dialog, IDCANCEL);
    if (cancel && !IsWindowEnabled(cancel)) {
        MessageBeep(0);
        return 0;
    }
    PostMessage(dialog, WM_COMMAND, IDCANCEL, WindowAndWordParam(cancel, BN_CLICKED));
    return 0;
}

LRESULT OnSetFocus(HWND dialog, WPARAM, LPARAM) {
    if (DialogRecord* r = FindDialog(dialog)) FocusControl(dialog, FocusTarget(dialog, *r), false);
    return 0;
}

LRESULT OnGetFont(HWND dialog, WPARAM, LPARAM) {
    DialogRecord* r = FindDialog(dialog);
    return r ? HandleResult(r->font) : 0;
}

// A dialog without a procedure of its own focuses its first tab stop.
LRESULT OnInitDialog(HWND, WPARAM, LPARAM) { return TRUE; }

struct DefaultHandler {
    UINT message;
    LRESULT (*handle)(HWND dialog, WPARAM wParam, LPARAM lParam);
};

// The dialog manager's own handling; everything else is DefWindowProc's.
const DefaultHandler kDefaults[] = {
    {WM_INITDIALOG, OnInitDialog}, {WM_ACTIVATE, OnActivate},
    {WM_SETFOCUS, OnSetFocus},     {WM_CLOSE, OnClose},
    {WM_NEXTDLGCTL, OnNextControl}, {DM_GETDEFID, OnGetDefId},
    {DM_SETDEFID, OnSetDefId},     {WM_GETFONT, OnGetFont},
};

LRESULT CALLBACK DialogWindowProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    DialogRecord* r = BindDialog(dialog);
    if (!r) return DefWindowProc(dialog, message, wParam, lParam);
    const bool ownProc = r->proc != nullptr;  // the procedure may destroy the dialog
    LRESULT result = ownProc ? r->proc(dialog, message, wParam, lParam) : 0;
    if (message == WM_NCDESTROY) {
        if (r->font) DeleteObject(r->font);  // the controls went first
        r->font = 0;
        return DefWindowProc(dialog, message, wParam, lParam);
    }
    // FALSE to WM_INITDIALOG means the procedure placed the focus itself.
    if (message == WM_INITDIALOG && ownProc) return result;
    if (LOWORD(result) != 0)
        return AnswersDirectly(message) ? result : GetWindowLong(dialog, DWL_MSGRESULT);
    return DefDlgProc(dialog, message, wParam, lParam);
}

}  // namespace

void RegisterDialogClass() {
    user::RegisterControlClass(
        {kDialogClass, DialogWindowProc, CS_SAVEBITS, nullptr, COLOR_WINDOW, DLGWINDOWEXTRA});
}

}  // namespace platform::dialogs

using namespace platform::dialogs;

LRESULT WINAPI DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    for (const DefaultHandler& h : kDefaults)
        if (h.message == message) return h.handle(dialog, wParam, lParam);
    return DefWindowProc(dialog, message, wParam, lParam);
}
