// DialogBox: a dialog window and its controls built from a template resource,
// then run modally.
#include <windows.h>

#include <algorithm>

#include "DialogClass.h"
#include "DialogFocus.h"
#include "DialogRecord.h"
#include "ModalLoop.h"
#include "res/ResourceLookup.h"

namespace platform::dialogs {

namespace {

constexpr int kScreenDpi = 96;

// DS_SETFONT's font, bold as Windows 3.1 made dialog fonts, with its average
// character width and height as the dialog's base units. Without it the
// system font's units apply.
void ChooseFont(const res::DialogTemplate& t, DialogRecord& r) {
    LONG units = GetDialogBaseUnits();
    r.baseX = LOWORD(units);
    r.baseY = HIWORD(units);
    if (!(t.style & DS_SETFONT) || !t.fontFace || !*t.fontFace) return;
    const int height = -(t.fontSize * kScreenDpi + 36) / 72;
    r.font = CreateFont(height, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS,
                        t.fontFace);
    if (!r.font) return;
    HDC dc = GetDC(0);
    HFONT previous = static_cast<HFONT>(SelectObject(dc, r.font));
    TEXTMETRIC tm{};
    if (GetTextMetrics(dc, &tm) && tm.tmAveCharWidth > 0 && tm.tmHeight > 0) {
        r.baseX = tm.tmAveCharWidth;
        r.baseY = tm.tmHeight;
    }
    SelectObject(dc, previous);
    ReleaseDC(0, dc);
}

RECT ToPixels(const DialogRecord& r, int x, int y, int cx, int cy) {
    RECT rect;
    rect.left = static_cast<int16_t>(x * r.baseX / 4);
    rect.top = static_cast<int16_t>(y * r.baseY / 8);
    rect.right = static_cast<int16_t>(rect.left + cx * r.baseX / 4);
    rect.bottom = static_cast<int16_t>(rect.top + cy * r.baseY / 8);
    return rect;
}

// The template's rectangle is the client area, relative to the owner's client
// area (the screen for DS_ABSALIGN or no owner); the frame goes around it and
// the whole stays on the screen.
RECT PlaceDialog(const res::DialogTemplate& t, const DialogRecord& r, HWND owner, DWORD exStyle) {
    RECT rect = ToPixels(r, t.x, t.y, t.cx, t.cy);
    POINT origin{0, 0};
    if (owner && !(t.style & DS_ABSALIGN)) ClientToScreen(owner, &origin);
    rect.left += origin.x, rect.right += origin.x;
    rect.top += origin.y, rect.bottom += origin.y;
    AdjustWindowRectEx(&rect, t.style, FALSE, exStyle);
    const int cx = rect.right - rect.left, cy = rect.bottom - rect.top;
    const int x = std::max(0, std::min<int>(rect.left, GetSystemMetrics(SM_CXSCREEN) - cx));
    const int y = std::max(0, std::min<int>(rect.top, GetSystemMetrics(SM_CYSCREEN) - cy));
    return RECT{static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(x + cx),
                static_cast<int16_t>(y + cy)};
}

bool CreateControls(HWND dialog, const res::DialogTemplate& t, const DialogRecord& r,
                    HINSTANCE instance) {
    for (size_t i = 0; i < t.controlCount; ++i) {
        const res::DialogControl& c = t.controls[i];
        RECT rect = ToPixels(r, c.x, c.y, c.cx, c.cy);
        HWND control = CreateWindowEx(0, c.className, c.text ? c.text : "", c.style | WS_CHILD,
                                      rect.left, rect.top, rect.right - rect.left,
                                      rect.bottom - rect.top, dialog,
                                      static_cast<HMENU>(static_cast<WORD>(c.id)), instance,
                                      nullptr);
        if (!control) return false;
        if (r.font) SendMessage(control, WM_SETFONT, HandleParam(r.font), FALSE);
    }
    return true;
}

// The push button the template made the default one.
HWND TemplateDefault(HWND dialog) {
    for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (DialogCode(c) & DLGC_DEFPUSHBUTTON) return c;
    return 0;
}

// The dialog window with its controls, not yet shown; 0 when any part fails.
HWND BuildDialog(const res::DialogTemplate& t, HWND owner, DLGPROC proc, HINSTANCE instance) {
    RegisterDialogClass();
    DialogRecord record;
    record.proc = proc;
    ChooseFont(t, record);
    const DWORD exStyle = (t.style & DS_MODALFRAME) ? WS_EX_DLGMODALFRAME : 0;
    const RECT rect = PlaceDialog(t, record, owner, exStyle);
    SetPendingDialog(record);
    HWND dialog = CreateWindowEx(exStyle, kDialogClass, t.caption ? t.caption : "",
                                 t.style & ~(WS_VISIBLE | WS_CHILD), rect.left, rect.top,
                                 rect.right - rect.left, rect.bottom - rect.top, owner, 0,
                                 instance, nullptr);
    ClearPendingDialog();
    DialogRecord* r = dialog ? FindDialog(dialog) : nullptr;
    if (!r) {
        if (dialog) DestroyWindow(dialog);
        else if (record.font) DeleteObject(record.font);
        return 0;
    }
    if (r->font) SendMessage(dialog, WM_SETFONT, HandleParam(r->font), FALSE);
    if (!CreateControls(dialog, t, *r, instance)) {
        DestroyWindow(dialog);
        return 0;
    }
    if (HWND def = TemplateDefault(dialog)) {
        r->defId = static_cast<WORD>(GetDlgCtrlID(def));
        r->defLook = def;
    }
    return dialog;
}

HWND TopLevelOwner(HWND owner) {
    while (owner && (GetWindowLong(owner, GWL_STYLE) & WS_CHILD)) owner = GetParent(owner);
    return owner;
}

}  // namespace

}  // namespace platform::dialogs

using namespace platform::dialogs;

int WINAPI DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC dialogProc) {
    const platform::res::DialogTemplate* t = platform::res::FindDialog(templateName);
    if (!t) return -1;
    owner = IsWindow(owner) ? TopLevelOwner(owner) : 0;
    HWND dialog = BuildDialog(*t, owner, dialogProc, instance);
    if (!dialog) return -1;
    return RunModalDialog(dialog, owner, 0, MSGF_DIALOGBOX);
}

BOOL WINAPI EndDialog(HWND dialog, int result) {
    DialogRecord* r = FindDialog(dialog);
    if (!r) return FALSE;
    r->ended = true;
    r->result = result;
    return TRUE;
}

void WINAPI MapDialogRect(HWND dialog, LPRECT rect) {
    DialogRecord* r = FindDialog(dialog);
    if (!r || !rect) return;
    // Each edge on its own, as Windows 3.1 did it.
    rect->left = static_cast<int16_t>(rect->left * r->baseX / 4);
    rect->right = static_cast<int16_t>(rect->right * r->baseX / 4);
    rect->top = static_cast<int16_t>(rect->top * r->baseY / 8);
    rect->bottom = static_cast<int16_t>(rect->bottom * r->baseY / 8);
}
