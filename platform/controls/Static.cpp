#include "controls/Static.h"

#include <map>
#include <string>

#include "controls/ControlDrawing.h"
#include "user/WindowClasses.h"

namespace platform::controls {
namespace {

std::map<HWND, HFONT>& Fonts() {
    static std::map<HWND, HFONT> fonts;
    return fonts;
}

// DrawText formats of the text styles; other kinds draw as left-aligned text.
struct TextKind {
    LONG kind;
    UINT format;
};
constexpr TextKind kTextKinds[] = {
    {SS_LEFT, DT_LEFT | DT_WORDBREAK | DT_EXPANDTABS},
    {SS_CENTER, DT_CENTER | DT_WORDBREAK | DT_EXPANDTABS},
    {SS_RIGHT, DT_RIGHT | DT_WORDBREAK | DT_EXPANDTABS},
    {SS_SIMPLE, DT_LEFT | DT_SINGLELINE},
    {SS_LEFTNOWORDWRAP, DT_LEFT | DT_EXPANDTABS},
};

UINT FormatFor(LONG style) {
    UINT format = kTextKinds[0].format;
    for (const TextKind& k : kTextKinds)
        if (k.kind == (style & 0x0F)) format = k.format;
    if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
    return format;
}

void Paint(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    HFONT old = SelectControlFont(dc, Fonts()[hwnd]);
    RECT client;
    GetClientRect(hwnd, &client);
    HBRUSH background = ParentColors(hwnd, dc, CTLCOLOR_STATIC);
    FillRect(dc, &client, background);
    if (!IsWindowEnabled(hwnd)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    SetBkMode(dc, TRANSPARENT);
    int length = GetWindowTextLength(hwnd);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    GetWindowText(hwnd, &text[0], length + 1);
    DrawText(dc, text.c_str(), -1, &client, FormatFor(GetWindowLong(hwnd, GWL_STYLE)));
    SelectObject(dc, old);
    EndPaint(hwnd, &ps);
}

}  // namespace

LRESULT CALLBACK StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCCREATE: Fonts()[hwnd] = 0; break;
    case WM_NCDESTROY: Fonts().erase(hwnd); break;
    case WM_PAINT: Paint(hwnd); return 0;
    case WM_ERASEBKGND: return 1;  // painting covers every pixel
    case WM_GETDLGCODE: return DLGC_STATIC;
    case WM_NCHITTEST: return HTTRANSPARENT;  // clicks go to the window below
    case WM_SETFONT:
        Fonts()[hwnd] = static_cast<HFONT>(wParam);
        if (lParam) InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_GETFONT: return Fonts()[hwnd];
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, FALSE); return 0;
    case WM_SETTEXT: {
        LRESULT r = DefWindowProc(hwnd, message, wParam, lParam);
        InvalidateRect(hwnd, nullptr, FALSE);
        return r;
    }
    default: break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

void RegisterStaticClass() {
    WNDCLASS wc{};
    wc.lpfnWndProc = StaticProc;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.lpszClassName = "STATIC";
    user::RegisterSystemClass(wc);
}


}  // namespace platform::controls
