#include "controls/Static.h"

#include <string>

#include "ControlDrawing.h"
#include "user/ControlClass.h"
#include "user/WindowData.h"

namespace platform::controls {
namespace {

struct StaticState {
    HFONT font = 0;
};

const user::WindowData<StaticState> kStatics;
HFONT& FontOf(HWND hwnd) { return kStatics.Of(hwnd).font; }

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
    HFONT old = SelectControlFont(dc, FontOf(hwnd));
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
    case WM_NCCREATE: kStatics.Create(hwnd); break;
    case WM_PAINT: Paint(hwnd); return 0;
    case WM_ERASEBKGND: return 1;  // painting covers every pixel
    case WM_GETDLGCODE: return DLGC_STATIC;
    case WM_NCHITTEST: return HTTRANSPARENT;  // clicks go to the window below
    case WM_SETFONT: return StoreFont(hwnd, FontOf(hwnd), wParam, lParam);
    case WM_GETFONT: return HandleResult(FontOf(hwnd));
    default: break;
    }
    return LabelDefault(hwnd, message, wParam, lParam);
}

void RegisterStaticClass() {
    user::RegisterControlClass({"STATIC", StaticProc});
}

}  // namespace platform::controls
