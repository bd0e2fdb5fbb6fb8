#include "FrameMetrics.h"

namespace platform::user {

FrameLayout LayoutFrame(DWORD style, DWORD exStyle, int width) {
    FrameLayout f;
    f.caption = (style & WS_CAPTION) == WS_CAPTION;
    f.thick = (style & WS_THICKFRAME) != 0;
    f.dialog = !f.thick && (((style & WS_DLGFRAME) && !(style & WS_BORDER)) ||
                            (exStyle & WS_EX_DLGMODALFRAME));
    if (f.thick)
        f.border = GetSystemMetrics(SM_CXFRAME);
    else if (f.dialog)
        f.border = GetSystemMetrics(SM_CXDLGFRAME);
    else if (style & WS_BORDER)
        f.border = GetSystemMetrics(SM_CXBORDER);
    f.top = f.border;
    if (!f.caption) return f;
    // The caption's top line is the frame's inner line; a line separates it
    // from the client area.
    const int bar = GetSystemMetrics(SM_CYCAPTION) - 2;
    f.top = f.border + bar + 1;
    int left = f.border, right = width - f.border;
    const int box = GetSystemMetrics(SM_CXSIZE);
    if (style & WS_SYSMENU) {
        f.sysMenuBox = gdi::Box{left, f.border, left + box, f.border + bar};
        left += box + 1;  // and the line after it
    }
    if (style & WS_MAXIMIZEBOX) {
        f.maxBox = gdi::Box{right - box, f.border, right, f.border + bar};
        right -= box;
    }
    if (style & WS_MINIMIZEBOX) {
        f.minBox = gdi::Box{right - box, f.border, right, f.border + bar};
        right -= box;
    }
    if (style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) right -= 1;  // the line before the boxes
    f.captionBar = gdi::Box{left, f.border, right, f.border + bar};
    return f;
}

gdi::Box ClientFromWindow(DWORD style, DWORD exStyle, const gdi::Box& window) {
    int width = window.right - window.left, height = window.bottom - window.top;
    FrameLayout f = LayoutFrame(style, exStyle, width);
    gdi::Box c{f.border, f.top, width - f.border, height - f.border};
    // Scroll bars lie inside the frame; their outer line is the frame's.
    if (style & WS_VSCROLL) c.right -= GetSystemMetrics(SM_CXVSCROLL) - (f.border ? 1 : 0);
    if (style & WS_HSCROLL) c.bottom -= GetSystemMetrics(SM_CYHSCROLL) - (f.border ? 1 : 0);
    if (c.right < c.left) c.right = c.left;
    if (c.bottom < c.top) c.bottom = c.top;
    return c;
}

namespace {

bool In(const gdi::Box& b, int x, int y) {
    return x >= b.left && x < b.right && y >= b.top && y < b.bottom;
}

// Sizing border: which edge or corner; corners reach a caption box's size
// along each edge, as on Windows 3.1.
int BorderHit(int width, int height, int x, int y) {
    const int corner = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CXFRAME);
    bool left = x < corner, right = x >= width - corner;
    bool top = y < corner, bottom = y >= height - corner;
    const int frame = GetSystemMetrics(SM_CXFRAME);
    if (y < frame) return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
    if (y >= height - frame) return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
    if (x < frame) return top ? HTTOPLEFT : bottom ? HTBOTTOMLEFT : HTLEFT;
    return top ? HTTOPRIGHT : bottom ? HTBOTTOMRIGHT : HTRIGHT;
}

}  // namespace

int HitTestFrame(DWORD style, DWORD exStyle, int width, int height, const gdi::Box& client,
                 int x, int y) {
    if (x < 0 || y < 0 || x >= width || y >= height) return HTNOWHERE;
    if (style & WS_MINIMIZE) return HTCAPTION;
    if (In(client, x, y)) return HTCLIENT;
    FrameLayout f = LayoutFrame(style, exStyle, width);
    bool inFrame = x < f.border || y < f.border || x >= width - f.border || y >= height - f.border;
    if (inFrame) return f.thick ? BorderHit(width, height, x, y) : HTBORDER;
    if (In(f.sysMenuBox, x, y)) return HTSYSMENU;
    if (In(f.minBox, x, y)) return HTMINBUTTON;
    if (In(f.maxBox, x, y)) return HTMAXBUTTON;
    if (f.caption && y < f.top) return HTCAPTION;
    if ((style & WS_VSCROLL) && x >= client.right && y >= client.top && y < client.bottom)
        return HTVSCROLL;
    if ((style & WS_HSCROLL) && y >= client.bottom && x >= client.left && x < client.right)
        return HTHSCROLL;
    return HTBORDER;
}

}  // namespace platform::user
