// Window rectangles: moving, sizing, z-order, coordinates, frame adjustment.
#include <algorithm>

#include "FrameMetrics.h"
#include "UserState.h"

namespace platform::user {

void SetGeometry(HWND hwnd, const Box& rect, int sizeType) {
    Window* w = Find(hwnd);
    if (!w) return;
    Box old = w->rect;
    Box oldClient = w->client;
    w->rect = rect;
    RECT proposed = ToRect(rect);
    Deliver(hwnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&proposed));
    if (!(w = Find(hwnd))) return;
    w->client = Box{proposed.left - rect.left, proposed.top - rect.top,
                    proposed.right - rect.left, proposed.bottom - rect.top};
    bool resized = (old.right - old.left) != (rect.right - rect.left) ||
                   (old.bottom - old.top) != (rect.bottom - rect.top) ||
                   oldClient.left != w->client.left || oldClient.top != w->client.top ||
                   sizeType != SIZE_RESTORED;
    bool moved = old.left != rect.left || old.top != rect.top;
    if (resized) {
        ResizeSurface(*w);
        UINT redraw = w->cls->wc.style & (CS_HREDRAW | CS_VREDRAW);
        if (redraw || sizeType != SIZE_RESTORED || w->iconic)
            InvalidateAll(*w, true);
        else {
            w->frameDirty = true;
            // Only the newly uncovered strips of the client need painting.
            int cw = w->client.right - w->client.left, ch = w->client.bottom - w->client.top;
            int ow = oldClient.right - oldClient.left, oh = oldClient.bottom - oldClient.top;
            if (cw > ow) {
                RECT strip{static_cast<int16_t>(ow), 0, static_cast<int16_t>(cw), static_cast<int16_t>(ch)};
                InvalidateRect(hwnd, &strip, TRUE);
            }
            if (ch > oh) {
                RECT strip{0, static_cast<int16_t>(oh), static_cast<int16_t>(cw), static_cast<int16_t>(ch)};
                InvalidateRect(hwnd, &strip, TRUE);
            }
        }
    }
    MarkScreenChanged();
    if (resized) {
        int cw = w->client.right - w->client.left, ch = w->client.bottom - w->client.top;
        Deliver(hwnd, WM_SIZE, static_cast<WPARAM>(sizeType), MAKELPARAM(cw, ch));
        if (!(w = Find(hwnd))) return;
    }
    if (moved)
        Deliver(hwnd, WM_MOVE, 0,
                MAKELPARAM(w->rect.left + w->client.left, w->rect.top + w->client.top));
}

}  // namespace platform::user

using namespace platform::user;

BOOL WINAPI MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL) {
    Window* w = Find(hwnd);
    if (!w) return FALSE;
    SetGeometry(hwnd, Box{x, y, x + std::max(width, 0), y + std::max(height, 0)}, SIZE_RESTORED);
    return TRUE;
}

BOOL WINAPI SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int width, int height,
                         UINT flags) {
    Window* w = Find(hwnd);
    if (!w) return FALSE;
    if (!(flags & SWP_NOZORDER)) {
        std::vector<HWND>& siblings = SiblingsOf(*w);
        if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST) {
            BringToTop(hwnd);
        } else {
            siblings.erase(std::remove(siblings.begin(), siblings.end(), hwnd), siblings.end());
            auto at = std::find(siblings.begin(), siblings.end(), insertAfter);
            if (insertAfter == HWND_BOTTOM || at == siblings.end())
                siblings.push_back(hwnd);
            else
                siblings.insert(at + 1, hwnd);
            MarkScreenChanged();
        }
    }
    if (!(flags & SWP_NOMOVE) || !(flags & SWP_NOSIZE)) {
        Box r = w->rect;
        if (!(flags & SWP_NOMOVE)) r = OffsetBox(r, x - r.left, y - r.top);
        if (!(flags & SWP_NOSIZE)) {
            r.right = r.left + std::max(width, 0);
            r.bottom = r.top + std::max(height, 0);
        }
        SetGeometry(hwnd, r, SIZE_RESTORED);
    } else if (flags & SWP_FRAMECHANGED) {
        SetGeometry(hwnd, w->rect, SIZE_RESTORED);
    }
    if (!Find(hwnd)) return TRUE;
    if (flags & SWP_SHOWWINDOW) ShowWindowInternal(hwnd, (flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
    if (flags & SWP_HIDEWINDOW) ShowWindowInternal(hwnd, SW_HIDE);
    if (!(flags & SWP_NOACTIVATE) && !(flags & SWP_HIDEWINDOW) && Find(hwnd) && !Find(hwnd)->parent &&
        Find(hwnd)->visible && !(flags & SWP_NOZORDER))
        ActivateWindow(hwnd, WA_ACTIVE);
    return TRUE;
}

BOOL WINAPI BringWindowToTop(HWND hwnd) {
    return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void WINAPI GetWindowRect(HWND hwnd, LPRECT rect) {
    Window* w = Find(hwnd);
    if (!rect) return;
    *rect = w ? ToRect(ScreenRect(*w)) : RECT{};
}

void WINAPI GetClientRect(HWND hwnd, LPRECT rect) {
    Window* w = Find(hwnd);
    if (!rect) return;
    if (!w) {
        *rect = RECT{};
        return;
    }
    *rect = RECT{0, 0, static_cast<int16_t>(w->client.right - w->client.left),
                 static_cast<int16_t>(w->client.bottom - w->client.top)};
}

void WINAPI ClientToScreen(HWND hwnd, POINT* point) {
    Window* w = Find(hwnd);
    if (!w || !point) return;
    Box c = ClientScreenRect(*w);
    point->x = static_cast<int16_t>(point->x + c.left);
    point->y = static_cast<int16_t>(point->y + c.top);
}

void WINAPI ScreenToClient(HWND hwnd, POINT* point) {
    Window* w = Find(hwnd);
    if (!w || !point) return;
    Box c = ClientScreenRect(*w);
    point->x = static_cast<int16_t>(point->x - c.left);
    point->y = static_cast<int16_t>(point->y - c.top);
}

namespace {

// The topmost shown window under a screen point among `list` and below.
HWND FindAt(const std::vector<HWND>& list, int x, int y, bool skipDisabled) {
    for (HWND h : list) {
        Window* w = Find(h);
        if (!w || !w->visible || !BoxContains(ScreenRect(*w), x, y)) continue;
        if (!w->iconic && BoxContains(ClientScreenRect(*w), x, y)) {
            HWND child = FindAt(w->children, x, y, skipDisabled);
            if (child) return child;
        }
        if (skipDisabled && !w->enabled && w->parent) continue;
        return h;
    }
    return 0;
}

}  // namespace

HWND WINAPI WindowFromPoint(POINT point) {
    return FindAt(State().topLevels, point.x, point.y, true);
}

HWND WINAPI ChildWindowFromPoint(HWND parent, POINT point) {
    Window* w = Find(parent);
    if (!w) return 0;
    POINT screen = point;
    ClientToScreen(parent, &screen);
    if (!BoxContains(ClientScreenRect(*w), screen.x, screen.y)) return 0;
    for (HWND h : w->children) {
        Window* c = Find(h);
        if (c && BoxContains(ScreenRect(*c), screen.x, screen.y)) return h;
    }
    return parent;
}

void WINAPI AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL, DWORD exStyle) {
    if (!rect) return;
    FrameLayout f = LayoutFrame(style, exStyle, rect->right - rect->left);
    rect->left = static_cast<int16_t>(rect->left - f.border);
    rect->right = static_cast<int16_t>(rect->right + f.border);
    rect->top = static_cast<int16_t>(rect->top - f.top);
    rect->bottom = static_cast<int16_t>(rect->bottom + f.border);
}

void WINAPI AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu) {
    AdjustWindowRectEx(rect, style, menu, 0);
}
