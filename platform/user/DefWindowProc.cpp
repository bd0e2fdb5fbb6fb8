// The default handling of messages, one handler per message in one table.
#include <algorithm>
#include <cstring>

#include "FrameMetrics.h"
#include "FramePainter.h"
#include "Keyboard.h"
#include "ScrollBars.h"
#include "Tracking.h"
#include "UserState.h"

namespace platform::user {
namespace {

struct Call {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    Window& w;
};

using Handler = LRESULT (*)(Call&);

POINT PointOf(LPARAM lParam) {
    return POINT{static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
}

LRESULT OnNcCreate(Call& c) {
    auto* cs = reinterpret_cast<CREATESTRUCT*>(c.lParam);
    if (cs && cs->lpszName) c.w.text = cs->lpszName;
    return TRUE;
}

LRESULT OnNcCalcSize(Call& c) {
    auto* r = reinterpret_cast<RECT*>(c.lParam);
    if (!r) return 0;
    Box window = gdi::ToBox(*r);
    Box client = c.w.iconic ? Box{0, 0, 0, 0} : ClientFromWindow(c.w.style, c.w.exStyle, window);
    *r = ToRect(OffsetBox(client, window.left, window.top));
    if (c.w.iconic) *r = RECT{r->left, r->top, r->left, r->top};
    return 0;
}

LRESULT OnNcHitTest(Call& c) {
    POINT p = PointOf(c.lParam);
    Box r = ScreenRect(c.w);
    return HitTestFrame(c.w.style, c.w.exStyle, r.right - r.left, r.bottom - r.top, c.w.client,
                        p.x - r.left, p.y - r.top);
}

LRESULT OnNcPaint(Call& c) {
    PaintFrame(c.hwnd);
    return 0;
}

LRESULT OnNcActivate(Call& c) {
    c.w.frameActive = c.wParam != 0;
    if (IsShown(c.w)) PaintFrame(c.hwnd);
    return TRUE;
}

LRESULT OnActivate(Call& c) {
    if (c.wParam != WA_INACTIVE && !c.w.iconic) SetFocus(c.hwnd);
    return 0;
}

LRESULT OnMouseActivate(Call& c) {
    if (c.w.parent) {
        LRESULT r = Deliver(c.w.parent, WM_MOUSEACTIVATE, c.wParam, c.lParam);
        if (r) return r;
    }
    return MA_ACTIVATE;
}

LRESULT OnSetText(Call& c) {
    const char* text = reinterpret_cast<const char*>(c.lParam);
    c.w.text = text ? text : "";
    if ((c.w.style & WS_CAPTION) == WS_CAPTION || c.w.iconic) {
        c.w.frameDirty = true;
        if (IsShown(c.w)) {
            c.w.frameDirty = false;
            PaintFrame(c.hwnd);
        }
    }
    UserState& s = State();
    if (s.titleWindow == c.hwnd)
        if (host::Host* h = CurrentHost(false)) h->SetTitle(c.w.text);
    return TRUE;
}

LRESULT OnGetText(Call& c) {
    char* buffer = reinterpret_cast<char*>(c.lParam);
    if (!buffer || c.wParam == 0) return 0;
    size_t n = std::min(c.w.text.size(), static_cast<size_t>(c.wParam - 1));
    std::memcpy(buffer, c.w.text.data(), n);
    buffer[n] = '\0';
    return static_cast<LRESULT>(n);
}

LRESULT OnGetTextLength(Call& c) { return static_cast<LRESULT>(c.w.text.size()); }

LRESULT OnEraseBackground(Call& c) {
    HBRUSH brush = c.w.cls->wc.hbrBackground;
    if (!brush) return 0;
    HDC dc = ParamHandle<HDC>(c.wParam);
    RECT all;
    GetClientRect(c.hwnd, &all);
    FillRect(dc, &all, brush);
    return 1;
}

LRESULT OnPaint(Call& c) {
    PAINTSTRUCT ps;
    BeginPaint(c.hwnd, &ps);
    EndPaint(c.hwnd, &ps);
    return 0;
}

LRESULT OnClose(Call& c) {
    DestroyWindow(c.hwnd);
    return 0;
}

LRESULT OnSysCommand(Call& c) {
    POINT p = PointOf(c.lParam);
    switch (c.wParam & 0xFFF0) {
    case SC_CLOSE: Deliver(c.hwnd, WM_CLOSE, 0, 0); break;
    case SC_MINIMIZE: ShowWindow(c.hwnd, SW_MINIMIZE); break;
    case SC_MAXIMIZE: ShowWindow(c.hwnd, SW_SHOWMAXIMIZED); break;
    case SC_RESTORE: ShowWindow(c.hwnd, SW_RESTORE); break;
    // The low four bits name the frame part a mouse drag began on; none from
    // the menu, which moves and sizes with the keys.
    case SC_MOVE: StartTracking(c.hwnd, HTCAPTION, p, (c.wParam & 0x000F) == 0); break;
    case SC_SIZE:
        if (c.wParam & 0x000F)
            StartTracking(c.hwnd, static_cast<int>(c.wParam & 0x000F) + HTLEFT - 1, p, false);
        else if (c.w.style & WS_THICKFRAME)
            StartTracking(c.hwnd, 0, p, true);
        break;
    // Alt alone (lParam 0) enters menu mode; Alt+Space opens the system menu.
    case SC_KEYMENU:
        if (c.lParam == 0) EnterMenuMode(c.hwnd);
        if (c.lParam == ' ') OpenSystemMenu(c.hwnd);
        break;
    case SC_MOUSEMENU: OpenSystemMenu(c.hwnd); break;
    default: break;
    }
    return 0;
}

// System keys go to the top-level window: Alt+F4 closes it, Alt+Space opens
// its system menu, Alt or F10 pressed and released alone enters menu mode.
LRESULT OnSysKeyDown(Call& c) {
    bool alt = (c.lParam & (1L << 29)) != 0;
    if (alt && c.wParam == VK_F4) Deliver(TopLevelOf(c.hwnd), WM_SYSCOMMAND, SC_CLOSE, 0);
    return 0;
}

LRESULT OnSysKeyUp(Call& c) {
    if ((c.wParam == VK_MENU || c.wParam == VK_F10) && MenuKeyAlone(c.wParam))
        Deliver(TopLevelOf(c.hwnd), WM_SYSCOMMAND, SC_KEYMENU, 0);
    return 0;
}

LRESULT OnSysChar(Call& c) {
    if (c.wParam == ' ') {
        HWND top = TopLevelOf(c.hwnd);
        Window* t = Find(top);
        if (t && (t->style & WS_SYSMENU)) Deliver(top, WM_SYSCOMMAND, SC_KEYMENU, ' ');
    }
    return 0;
}

LRESULT OnNcLButtonDown(Call& c) {
    POINT p = PointOf(c.lParam);
    switch (static_cast<int>(c.wParam)) {
    case HTCAPTION: Deliver(c.hwnd, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, c.lParam); break;
    case HTSYSMENU: Deliver(c.hwnd, WM_SYSCOMMAND, SC_MOUSEMENU | HTSYSMENU, c.lParam); break;
    case HTMINBUTTON:
    case HTMAXBUTTON: StartTracking(c.hwnd, static_cast<int>(c.wParam), p, false); break;
    case HTVSCROLL:
    case HTHSCROLL: StartScrollBarTracking(c.hwnd, static_cast<int>(c.wParam), p); break;
    case HTLEFT: case HTRIGHT: case HTTOP: case HTTOPLEFT: case HTTOPRIGHT:
    case HTBOTTOM: case HTBOTTOMLEFT: case HTBOTTOMRIGHT:
        if (!c.w.maximized)
            Deliver(c.hwnd, WM_SYSCOMMAND, SC_SIZE + (c.wParam - HTLEFT + 1), c.lParam);
        break;
    default: break;
    }
    return 0;
}

LRESULT OnNcLButtonDblClk(Call& c) {
    if (c.wParam == HTSYSMENU) {
        CloseSystemMenu();
        Deliver(c.hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
    } else if (c.wParam == HTCAPTION && c.w.iconic) {
        CloseSystemMenu();
        Deliver(c.hwnd, WM_SYSCOMMAND, SC_RESTORE, 0);
    } else if (c.wParam == HTCAPTION && (c.w.style & WS_MAXIMIZEBOX)) {
        Deliver(c.hwnd, WM_SYSCOMMAND, c.w.maximized ? SC_RESTORE : SC_MAXIMIZE, 0);
    }
    return 0;
}

LRESULT OnTrue(Call&) { return TRUE; }

LRESULT OnCtlColor(Call& c) {
    HDC dc = ParamHandle<HDC>(c.wParam);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    return HandleResult(HBRUSH(COLOR_WINDOW + 1));
}

struct Entry {
    UINT message;
    Handler handler;
};

constexpr Entry kHandlers[] = {
    {WM_NCCREATE, OnNcCreate},
    {WM_NCCALCSIZE, OnNcCalcSize},
    {WM_NCHITTEST, OnNcHitTest},
    {WM_NCPAINT, OnNcPaint},
    {WM_NCACTIVATE, OnNcActivate},
    {WM_ACTIVATE, OnActivate},
    {WM_MOUSEACTIVATE, OnMouseActivate},
    {WM_SETTEXT, OnSetText},
    {WM_GETTEXT, OnGetText},
    {WM_GETTEXTLENGTH, OnGetTextLength},
    {WM_ERASEBKGND, OnEraseBackground},
    {WM_PAINT, OnPaint},
    {WM_CLOSE, OnClose},
    {WM_SYSCOMMAND, OnSysCommand},
    {WM_SYSKEYDOWN, OnSysKeyDown},
    {WM_SYSKEYUP, OnSysKeyUp},
    {WM_SYSCHAR, OnSysChar},
    {WM_NCLBUTTONDOWN, OnNcLButtonDown},
    {WM_NCLBUTTONDBLCLK, OnNcLButtonDblClk},
    {WM_QUERYOPEN, OnTrue},
    {WM_QUERYENDSESSION, OnTrue},
    {WM_CTLCOLOR, OnCtlColor},
};

}  // namespace
}  // namespace platform::user

using namespace platform::user;

LRESULT WINAPI DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = Find(hwnd);
    if (!w) return 0;
    for (const Entry& e : kHandlers)
        if (e.message == message) {
            Call call{hwnd, message, wParam, lParam, *w};
            return e.handler(call);
        }
    return 0;
}

void WINAPI SetWindowText(HWND hwnd, LPCSTR text) {
    SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : ""));
}

int WINAPI GetWindowText(HWND hwnd, LPSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    buffer[0] = '\0';
    return static_cast<int>(SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(size),
                                        reinterpret_cast<LPARAM>(buffer)));
}

int WINAPI GetWindowTextLength(HWND hwnd) {
    return static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0));
}
