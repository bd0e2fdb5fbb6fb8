#include "StandInControls.h"

#include <string>

namespace dialogtest {

namespace {

// Window words: 0 the check state, 2 the font.
constexpr int kCheckWord = 0;
constexpr int kFontWord = 2;

HFONT FontOf(HWND hwnd) { return static_cast<HFONT>(GetWindowWord(hwnd, kFontWord)); }

std::string TextOf(HWND hwnd) {
    char text[128];
    GetWindowText(hwnd, text, sizeof text);
    return text;
}

void FillColor(HDC dc, const RECT& r, COLORREF color) {
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

void Line(HDC dc, int x0, int y0, int x1, int y1, COLORREF color) {
    HPEN pen = CreatePen(PS_SOLID, 1, color);
    HGDIOBJ old = SelectObject(dc, pen);
    MoveTo(dc, x0, y0);
    LineTo(dc, x1, y1);
    SelectObject(dc, old);
    DeleteObject(pen);
}

// A Windows 3.1 push button: a black frame without its corner pixels (two
// lines thick for the default button), a grey face lit from the top left,
// centred text and the focus rectangle around it.
void PaintPushButton(HWND hwnd, HDC dc) {
    RECT r;
    GetClientRect(hwnd, &r);
    const COLORREF black = RGB(0, 0, 0), white = RGB(255, 255, 255);
    const bool def = (GetWindowLong(hwnd, GWL_STYLE) & 0x0F) == 1;
    const int w = r.right, h = r.bottom;
    FillColor(dc, r, GetSysColor(COLOR_BTNFACE));
    Line(dc, 1, 0, w - 1, 0, black);
    Line(dc, 1, h - 1, w - 1, h - 1, black);
    Line(dc, 0, 1, 0, h - 1, black);
    Line(dc, w - 1, 1, w - 1, h - 1, black);
    const int in = def ? 2 : 1;
    if (def) {
        RECT frame{1, 1, static_cast<int16_t>(w - 1), static_cast<int16_t>(h - 1)};
        FrameRect(dc, &frame, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    for (int i = 0; i < 2; ++i) {
        Line(dc, in + i, in, in + i, h - in - 1, white);
        Line(dc, in, in + i, w - in - 1, in + i, white);
        Line(dc, w - in - 1 - i, in + i, w - in - 1 - i, h - in, shadow);
        Line(dc, in + i, h - in - 1 - i, w - in, h - in - 1 - i, shadow);
    }
    HGDIOBJ old = FontOf(hwnd) ? SelectObject(dc, FontOf(hwnd)) : 0;
    SetBkMode(dc, TRANSPARENT);
    std::string text = TextOf(hwnd);
    RECT t = r;
    DrawText(dc, text.c_str(), -1, &t, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (GetFocus() == hwnd) {
        RECT calc{0, 0, 0, 0};
        DrawText(dc, text.c_str(), -1, &calc, DT_CALCRECT | DT_SINGLELINE);
        const int tw = calc.right, th = calc.bottom;
        RECT focus{static_cast<int16_t>((w - tw) / 2 - 2), static_cast<int16_t>((h - th) / 2 - 1),
                   static_cast<int16_t>((w + tw) / 2 + 2), static_cast<int16_t>((h + th) / 2 + 1)};
        DrawFocusRect(dc, &focus);
    }
    if (old) SelectObject(dc, old);
}

// Text controls: the text on white (labels on the dialog's white), in the control's font.
void PaintText(HWND hwnd, HDC dc, bool label) {
    RECT r;
    GetClientRect(hwnd, &r);
    FillColor(dc, r, GetSysColor(COLOR_WINDOW));
    HGDIOBJ old = FontOf(hwnd) ? SelectObject(dc, FontOf(hwnd)) : 0;
    SetBkMode(dc, TRANSPARENT);
    std::string text = TextOf(hwnd);
    RECT t{static_cast<int16_t>(label ? 0 : 2), 0, r.right, r.bottom};
    const UINT prefix = (GetWindowLong(hwnd, GWL_STYLE) & 0x80) ? DT_NOPREFIX : 0;
    const UINT format =
        label ? (DT_WORDBREAK | prefix) : (DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    DrawText(dc, text.c_str(), -1, &t, format);
    if (old) SelectObject(dc, old);
}

UINT CodeFor(const char* cls, HWND hwnd) {
    const std::string name = cls;
    const DWORD type = GetWindowLong(hwnd, GWL_STYLE) & 0x0F;
    if (name == kButton)
        return DLGC_BUTTON |
               (type == 0 ? DLGC_UNDEFPUSHBUTTON : type == 1 ? DLGC_DEFPUSHBUTTON : 0);
    if (name == kEdit) return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    if (name == kLabel) return DLGC_STATIC;
    if (name == kList) return DLGC_WANTARROWS | DLGC_WANTCHARS;
    return DLGC_WANTALLKEYS;
}

void Notify(HWND hwnd) {
    SendMessage(GetParent(hwnd), WM_COMMAND, GetDlgCtrlID(hwnd), WindowAndWordParam(hwnd, 0));
}

LRESULT Common(const char* cls, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const bool button = std::string(cls) == kButton;
    switch (message) {
    case WM_GETDLGCODE: return CodeFor(cls, hwnd);
    case WM_SETFONT: SetWindowWord(hwnd, kFontWord, wParam); return 0;
    case WM_GETFONT: return HandleResult(FontOf(hwnd));
    case WM_SETFOCUS:
    case WM_KILLFOCUS: InvalidateRect(hwnd, nullptr, TRUE); return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        const bool push = button && (GetWindowLong(hwnd, GWL_STYLE) & 0x0F) <= 1;
        if (push) PaintPushButton(hwnd, dc);
        else PaintText(hwnd, dc, std::string(cls) == kLabel || button);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_LBUTTONDOWN: SetFocus(hwnd); return 0;
    case WM_LBUTTONUP: if (button) Notify(hwnd); return 0;
    default: break;
    }
    if (button) {
        switch (message) {
        case WM_KEYUP: if (wParam == VK_SPACE) Notify(hwnd); return 0;
        case kBmGetCheck: return GetWindowWord(hwnd, kCheckWord);
        case kBmSetCheck: SetWindowWord(hwnd, kCheckWord, wParam); return 0;
        case kBmSetStyle: {
            LONG style = GetWindowLong(hwnd, GWL_STYLE);
            SetWindowLong(hwnd, GWL_STYLE, (style & ~0x0FL) | (wParam & 0x0F));
            InvalidateRect(hwnd, nullptr, TRUE);
            return 0;
        }
        default: break;
        }
    }
    if (std::string(cls) == kEdit && message == kEmSetSel) return 0;
    return DefWindowProc(hwnd, message, wParam, lParam);
}

template <const char* Cls>
LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return Common(Cls, hwnd, message, wParam, lParam);
}

void Register(const char* name, WNDPROC proc) {
    WNDCLASS wc{};
    wc.lpfnWndProc = proc;
    wc.cbWndExtra = 4;
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = name;
    RegisterClass(&wc);
}

}  // namespace

void RegisterStandIns() {
    Register(kButton, Proc<kButton>);
    Register(kEdit, Proc<kEdit>);
    Register(kLabel, Proc<kLabel>);
    Register(kList, Proc<kList>);
    Register(kWantAll, Proc<kWantAll>);
}

void UnregisterStandIns() {
    for (const char* name : {kButton, kEdit, kLabel, kList, kWantAll}) UnregisterClass(name, 0);
}

}  // namespace dialogtest
