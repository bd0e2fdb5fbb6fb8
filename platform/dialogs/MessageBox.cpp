// MessageBox: a modal box owned by a window and centred on the screen, with
// an icon, word-wrapped text in the system font and the buttons the flags name.
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DialogClass.h"
#include "DialogFocus.h"
#include "DialogRecord.h"
#include "MessageIcons.h"
#include "ModalLoop.h"
#include "user/WindowData.h"

namespace platform::dialogs {

namespace {

struct ButtonSet {
    UINT type;
    int count;
    int ids[3];
};

// The buttons of each MB_ type, left to right.
const ButtonSet kButtonSets[] = {
    {MB_OK, 1, {IDOK}},
    {MB_OKCANCEL, 2, {IDOK, IDCANCEL}},
    {MB_ABORTRETRYIGNORE, 3, {IDABORT, IDRETRY, IDIGNORE}},
    {MB_YESNOCANCEL, 3, {IDYES, IDNO, IDCANCEL}},
    {MB_YESNO, 2, {IDYES, IDNO}},
    {MB_RETRYCANCEL, 2, {IDRETRY, IDCANCEL}},
};

const char* ButtonText(int id) {
    static const char* const kTexts[] = {"",        "OK",      "Cancel", "&Abort",
                                         "&Retry", "&Ignore", "&Yes",   "&No"};
    return (id > 0 && id <= IDNO) ? kTexts[id] : "";
}

// Layout in system-font character cells, as Windows 3.1 spaced its boxes.
constexpr int kMarginCells = 2;  // left, right: character widths
constexpr int kButtonWidthCells = 8;
constexpr int kButtonGapCells = 2;
constexpr int kTextWidthFraction = 5;  // text lines at most 5/8 of the screen wide

struct Box {
    std::string text;
    UINT flags = 0;
    const ButtonSet* buttons = nullptr;
    RECT textRect{};
    int iconX = 0, iconY = 0;
};

// The box each message box window shows; it lives on MessageBox's stack.
const user::WindowData<Box*> kBoxes;
Box* pendingBox = nullptr;

Box* BoxOf(HWND hwnd) {
    if (Box** bound = kBoxes.Get(hwnd)) return *bound;
    if (!pendingBox) return nullptr;
    Box** bound = kBoxes.Create(hwnd);
    if (!bound) return nullptr;
    *bound = pendingBox;
    pendingBox = nullptr;
    return *bound;
}

const ButtonSet& ButtonsFor(UINT flags) {
    for (const ButtonSet& set : kButtonSets)
        if (set.type == (flags & MB_TYPEMASK)) return set;
    return kButtonSets[0];
}

bool HasButton(const Box& box, int id) {
    return std::find(box.buttons->ids, box.buttons->ids + box.buttons->count, id) !=
           box.buttons->ids + box.buttons->count;
}

int DefaultIndex(const Box& box) {
    const int index = static_cast<int>((box.flags & MB_DEFMASK) >> 8);
    return index < box.buttons->count ? index : 0;
}

void Paint(HWND hwnd, Box& box) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    if (HasMessageIcon(box.flags)) DrawMessageIcon(dc, box.iconX, box.iconY, box.flags);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    RECT r = box.textRect;
    DrawText(dc, box.text.c_str(), -1, &r, DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
    EndPaint(hwnd, &ps);
}

// Escape and Close are Cancel where there is a Cancel button, OK in a box with
// only OK, and nothing otherwise.
void OnCommand(HWND hwnd, const Box& box, int id) {
    if (id == IDCANCEL && !HasButton(box, IDCANCEL)) {
        if (box.buttons->type == MB_OK) EndDialog(hwnd, IDOK);
        return;
    }
    if (HasButton(box, id)) EndDialog(hwnd, id);
}

LRESULT CALLBACK MessageBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM) {
    Box* box = BoxOf(hwnd);
    if (!box) return FALSE;
    switch (message) {
    case WM_INITDIALOG:
        SetFocus(GetDlgItem(hwnd, box->buttons->ids[DefaultIndex(*box)]));
        return FALSE;  // the focus is set
    case WM_PAINT: Paint(hwnd, *box); return TRUE;
    case WM_COMMAND: OnCommand(hwnd, *box, wParam); return TRUE;
    default: return FALSE;
    }
}

// The text's wrapped size in the system font, limited to a part of the screen.
RECT MeasureText(const std::string& text) {
    HDC dc = GetDC(0);
    RECT r{0, 0, static_cast<int16_t>(GetSystemMetrics(SM_CXSCREEN) * kTextWidthFraction / 8), 0};
    DrawText(dc, text.c_str(), -1, &r, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
    ReleaseDC(0, dc);
    return r;
}

struct Layout {
    RECT window;  // screen
    int buttonY, buttonX0, buttonWidth, buttonHeight, buttonStep;
};

// Icon and text side by side, the buttons centred in a row below them.
Layout LayOut(Box& box, DWORD style, DWORD exStyle) {
    const LONG units = GetDialogBaseUnits();
    const int cx = LOWORD(units), cy = HIWORD(units);
    const RECT text = MeasureText(box.text);
    const int textW = text.right - text.left, textH = text.bottom - text.top;
    const bool icon = HasMessageIcon(box.flags);
    const int margin = kMarginCells * cx;
    const int iconW = icon ? kMessageIconSize + margin : 0;
    const int bodyH = std::max(icon ? kMessageIconSize : 0, textH);
    Layout l{};
    l.buttonWidth = kButtonWidthCells * cx;
    l.buttonHeight = cy * 7 / 4;
    l.buttonStep = l.buttonWidth + kButtonGapCells * cx;
    const int rowW = l.buttonStep * box.buttons->count - kButtonGapCells * cx;
    const int clientW = std::max(margin + iconW + textW + margin, margin + rowW + margin);
    const int clientH = cy + bodyH + cy + l.buttonHeight + cy * 3 / 4;
    box.iconX = margin;
    box.iconY = cy;
    const int textTop = cy + (bodyH - textH) / 2;
    box.textRect = RECT{static_cast<int16_t>(margin + iconW), static_cast<int16_t>(textTop),
                        static_cast<int16_t>(margin + iconW + textW),
                        static_cast<int16_t>(textTop + textH)};
    l.buttonY = cy + bodyH + cy;
    l.buttonX0 = (clientW - rowW) / 2;
    RECT w{0, 0, static_cast<int16_t>(clientW), static_cast<int16_t>(clientH)};
    AdjustWindowRectEx(&w, style, FALSE, exStyle);
    const int width = w.right - w.left, height = w.bottom - w.top;
    const int x = std::max(0, (GetSystemMetrics(SM_CXSCREEN) - width) / 2);
    const int y = std::max(0, (GetSystemMetrics(SM_CYSCREEN) - height) / 2);
    l.window = RECT{static_cast<int16_t>(x), static_cast<int16_t>(y),
                    static_cast<int16_t>(x + width), static_cast<int16_t>(y + height)};
    return l;
}

bool CreateButtons(HWND hwnd, const Box& box, const Layout& l) {
    for (int i = 0; i < box.buttons->count; ++i) {
        const int id = box.buttons->ids[i];
        const DWORD kind = i == DefaultIndex(box) ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (i == 0 ? WS_GROUP : 0) | kind;
        HWND button = CreateWindowEx(0, "BUTTON", ButtonText(id), style,
                                     l.buttonX0 + i * l.buttonStep, l.buttonY, l.buttonWidth,
                                     l.buttonHeight, hwnd, static_cast<HMENU>(id), 0, nullptr);
        if (!button) return false;
    }
    return true;
}

HWND BuildBox(HWND owner, Box& box, LPCSTR caption) {
    RegisterDialogClass();
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    const DWORD exStyle = WS_EX_DLGMODALFRAME;
    const Layout l = LayOut(box, style, exStyle);
    DialogRecord record;
    record.proc = MessageBoxProc;
    record.defId = static_cast<WORD>(box.buttons->ids[DefaultIndex(box)]);
    SetPendingDialog(record);
    pendingBox = &box;
    HWND hwnd = CreateWindowEx(exStyle, kDialogClass, caption, style, l.window.left, l.window.top,
                               l.window.right - l.window.left, l.window.bottom - l.window.top,
                               owner, 0, 0, nullptr);
    pendingBox = nullptr;
    ClearPendingDialog();
    if (!hwnd) return 0;
    if (!CreateButtons(hwnd, box, l)) {
        DestroyWindow(hwnd);
        return 0;
    }
    if (DialogRecord* r = FindDialog(hwnd)) r->defLook = GetDlgItem(hwnd, record.defId);
    return hwnd;
}

}  // namespace

}  // namespace platform::dialogs

using namespace platform::dialogs;

int WINAPI MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT flags) {
    Box box;
    box.text = text ? text : "";
    box.flags = flags;
    box.buttons = &ButtonsFor(flags);
    owner = IsWindow(owner) ? owner : 0;
    while (owner && (GetWindowLong(owner, GWL_STYLE) & WS_CHILD)) owner = GetParent(owner);
    HWND hwnd = BuildBox(owner, box, caption && *caption ? caption : "Error");
    if (!hwnd) return 0;
    const int result = RunModalDialog(hwnd, owner, 0, MSGF_MESSAGEBOX);
    return result < 0 ? 0 : result;
}
