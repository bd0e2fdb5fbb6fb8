// The dialog keyboard (IsDialogMessage): Tab and Shift+Tab over the tab stops,
// arrows within a group, mnemonics, Enter as the default button's command and
// Escape as Cancel, unless the focused control asks for those keys itself.
#include <windows.h>

#include <string>

#include "base/AsciiCase.h"
#include "DialogFocus.h"
#include "DialogRecord.h"

namespace platform::dialogs {

namespace {

bool ShiftDown() { return GetKeyState(VK_SHIFT) < 0; }

bool Usable(HWND control) { return IsWindowVisible(control) && IsWindowEnabled(control); }

// The focused control inside the dialog, or 0.
HWND FocusIn(HWND dialog) {
    HWND focus = GetFocus();
    return (focus && IsChild(dialog, focus)) ? focus : 0;
}

bool OnTab(HWND dialog, HWND focus, UINT code) {
    if (code & (DLGC_WANTTAB | DLGC_WANTALLKEYS)) return false;
    FocusControl(dialog, GetNextDlgTabItem(dialog, focus, ShiftDown()), true);
    return true;
}

bool OnArrow(HWND dialog, HWND focus, UINT code, bool previous) {
    if (!focus || (code & (DLGC_WANTARROWS | DLGC_WANTALLKEYS))) return false;
    FocusControl(dialog, GetNextDlgGroupItem(dialog, focus, previous), true);
    return true;
}

bool OnPrevious(HWND dialog, HWND focus, UINT code) { return OnArrow(dialog, focus, code, true); }
bool OnNext(HWND dialog, HWND focus, UINT code) { return OnArrow(dialog, focus, code, false); }

// Enter: the focused push button's command, else the default id's. A disabled
// default button makes Enter do nothing but beep.
bool OnEnter(HWND dialog, HWND focus, UINT code) {
    if (code & DLGC_WANTALLKEYS) return false;
    int id = 0;
    if (focus && IsPushButton(focus)) {
        id = GetDlgCtrlID(focus);
    } else {
        LRESULT def = SendMessage(dialog, DM_GETDEFID, 0, 0);
        id = HIWORD(def) == DC_HASDEFID ? LOWORD(def) : IDOK;
    }
    HWND button = GetDlgItem(dialog, id);
    if (button && !IsWindowEnabled(button)) {
        MessageBeep(0);
        return true;
    }
    SendCommand(dialog, id);
    return true;
}

bool OnEscape(HWND dialog, HWND, UINT code) {
    if (code & DLGC_WANTALLKEYS) return false;
    SendCommand(dialog, IDCANCEL);
    return true;
}

struct DialogKey {
    WPARAM vk;
    bool (*handle)(HWND dialog, HWND focus, UINT code);  // false: the key goes to the control
};

const DialogKey kDialogKeys[] = {
    {VK_TAB, OnTab},     {VK_LEFT, OnPrevious},  {VK_UP, OnPrevious},   {VK_RIGHT, OnNext},
    {VK_DOWN, OnNext},   {VK_RETURN, OnEnter},   {VK_ESCAPE, OnEscape}, {VK_CANCEL, OnEscape},
};

bool OnKeyDown(HWND dialog, const MSG& msg) {
    for (const DialogKey& key : kDialogKeys) {
        if (key.vk != msg.wParam) continue;
        HWND focus = FocusIn(dialog);
        return key.handle(dialog, focus, DialogCode(focus, &msg));
    }
    return false;
}

// The letter after a single "&" in a control's text, upper-cased; 0 when none.
int MnemonicOf(HWND control) {
    char text[256];
    int n = GetWindowText(control, text, sizeof text);
    for (int i = 0; i + 1 < n; ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return AsciiUpper(static_cast<unsigned char>(text[i + 1]));
    }
    return 0;
}

// A label hands its mnemonic on to the next control that can take the focus.
HWND ControlAfterLabel(HWND label) {
    for (HWND c = GetWindow(label, GW_HWNDNEXT); c; c = GetWindow(c, GW_HWNDNEXT))
        if (Usable(c) && !(DialogCode(c) & DLGC_STATIC)) return c;
    return 0;
}

// What a mnemonic does to the control it names: a label moves the focus on,
// a push button is pressed, an automatic check box is toggled and focused,
// any other control gets the focus.
void Activate(HWND dialog, HWND control) {
    const UINT code = DialogCode(control);
    if (code & DLGC_STATIC) {
        FocusControl(dialog, ControlAfterLabel(control), true);
    } else if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
        SendCommand(dialog, GetDlgCtrlID(control));
    } else if (code & DLGC_BUTTON) {
        FocusControl(dialog, control, false);
        const DWORD type = static_cast<DWORD>(GetWindowLong(control, GWL_STYLE)) & kButtonTypeMask;
        if (type == BS_AUTOCHECKBOX)
            SendMessage(control, BM_SETCHECK, !SendMessage(control, BM_GETCHECK, 0, 0), 0);
        SendCommand(dialog, GetDlgCtrlID(control));
    } else {
        FocusControl(dialog, control, true);
    }
}

// The control whose mnemonic is `key`, searching from the one after the focus.
HWND FindMnemonic(HWND dialog, HWND focus, int key) {
    HWND first = GetWindow(dialog, GW_CHILD);
    HWND start = focus ? GetWindow(focus, GW_HWNDNEXT) : first;
    if (!start) start = first;
    HWND c = start;
    do {
        if (!c) break;
        const bool label = (DialogCode(c) & DLGC_STATIC) != 0;
        const bool prefixed = !(label && (GetWindowLong(c, GWL_STYLE) & SS_NOPREFIX));
        if (prefixed && IsWindowVisible(c) && (label || IsWindowEnabled(c)) &&
            MnemonicOf(c) == key)
            return c;
        c = GetWindow(c, GW_HWNDNEXT);
        if (!c) c = first;
    } while (c != start);
    return 0;
}

// Alt+letter always; a plain letter unless the focused control takes characters.
bool OnMnemonic(HWND dialog, const MSG& msg) {
    HWND focus = FocusIn(dialog);
    if (msg.message == WM_CHAR && (DialogCode(focus, &msg) & (DLGC_WANTCHARS | DLGC_WANTALLKEYS |
                                                              DLGC_HASSETSEL)))
        return false;
    const int key = AsciiUpper(static_cast<int>(msg.wParam & 0xFF));
    if (key <= ' ') return false;
    HWND target = FindMnemonic(dialog, focus, key);
    if (!target) return false;
    Activate(dialog, target);
    return true;
}

}  // namespace

}  // namespace platform::dialogs

using namespace platform::dialogs;

BOOL WINAPI IsDialogMessage(HWND dialog, MSG* msg) {
    if (!msg || !IsWindow(dialog)) return FALSE;
    if (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)) return FALSE;
    bool handled = false;
    switch (msg->message) {
    case WM_KEYDOWN: handled = OnKeyDown(dialog, *msg); break;
    case WM_CHAR:
    case WM_SYSCHAR: handled = OnMnemonic(dialog, *msg); break;
    default: break;
    }
    if (!handled) {
        TranslateMessage(msg);
        DispatchMessage(msg);
    }
    TrackDefaultButton(dialog);
    return TRUE;
}
