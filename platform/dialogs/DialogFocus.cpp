#include "DialogFocus.h"

#include "DialogRecord.h"

namespace platform::dialogs {

UINT DialogCode(HWND control, const MSG* msg) {
    if (!control) return 0;
    return static_cast<UINT>(
        SendMessage(control, WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(msg)));
}

bool IsPushButton(HWND control) {
    return (DialogCode(control) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

void FocusControl(HWND dialog, HWND control, bool selectText) {
    if (!control || !IsChild(dialog, control)) return;
    SetFocus(control);
    if (DialogRecord* r = FindDialog(dialog)) r->savedFocus = control;
    if (selectText && (DialogCode(control) & DLGC_HASSETSEL))
        SendMessage(control, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
    TrackDefaultButton(dialog);
}

void TrackDefaultButton(HWND dialog) {
    DialogRecord* r = FindDialog(dialog);
    if (!r) return;
    HWND focus = GetFocus();
    if (focus == r->focusSeen && r->defId == r->defIdSeen) return;
    r->focusSeen = focus;
    r->defIdSeen = r->defId;
    HWND wanted = (focus && IsChild(dialog, focus) && IsPushButton(focus))
                      ? focus
                      : GetDlgItem(dialog, r->defId);
    if (wanted && !IsPushButton(wanted)) wanted = 0;
    if (wanted == r->defLook) return;
    if (r->defLook && IsWindow(r->defLook))
        SendMessage(r->defLook, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    if (wanted) SendMessage(wanted, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    r->defLook = wanted;
}

void SendCommand(HWND dialog, int id) {
    HWND control = GetDlgItem(dialog, id);
    SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(id),
                WindowAndWordParam(control, BN_CLICKED));
}

}  // namespace platform::dialogs
