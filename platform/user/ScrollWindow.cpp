// ScrollWindow: a part of a window's client area moved by whole pixels within
// the window's own surface, and only the part uncovered invalidated, so that a
// list scrolled by a row draws one row again, not all of them.
#include <algorithm>
#include <cstring>

#include "trace/TraceLog.h"
#include "UserState.h"

namespace platform::user {
namespace {

// The client area's pixels inside `area` (client coordinates), moved by
// (dx, dy) and cut to the area; rows are copied in the order that never
// reads a row already written.
void MovePixels(Window& w, const Box& area, int dx, int dy) {
    gdi::Surface& s = *w.surface;
    const Box to = gdi::Intersect(OffsetBox(area, dx, dy), area);
    if (to.Empty()) return;
    const int width = to.right - to.left;
    auto copyRow = [&](int y) {
        uint32_t* row = s.Row(y + w.client.top);
        const uint32_t* from = s.Row(y - dy + w.client.top);
        std::memmove(row + to.left + w.client.left, from + to.left - dx + w.client.left, width * sizeof(uint32_t));
    };
    if (dy > 0)
        for (int y = to.bottom - 1; y >= to.top; --y) copyRow(y);
    else
        for (int y = to.top; y < to.bottom; ++y) copyRow(y);
}

// What scrolling leaves uncovered in the area: the strips the move left,
// as one rectangle each way.
void InvalidateUncovered(HWND hwnd, const Box& area, int dx, int dy) {
    const Box moved = gdi::Intersect(OffsetBox(area, dx, dy), area);
    Box strips[2] = {};
    if (moved.Empty()) {
        strips[0] = area;
    } else {
        if (dy > 0) strips[0] = Box{area.left, area.top, area.right, moved.top};
        if (dy < 0) strips[0] = Box{area.left, moved.bottom, area.right, area.bottom};
        if (dx > 0) strips[1] = Box{area.left, area.top, moved.left, area.bottom};
        if (dx < 0) strips[1] = Box{moved.right, area.top, area.right, area.bottom};
    }
    for (const Box& strip : strips)
        if (!strip.Empty()) {
            RECT r = ToRect(strip);
            InvalidateRect(hwnd, &r, TRUE);
        }
}

}  // namespace
}  // namespace platform::user

using namespace platform::user;

void WINAPI ScrollWindow(HWND hwnd, int dx, int dy, LPCRECT scroll, LPCRECT clip) {
    platform::trace::Record("ScrollWindow", {hwnd, dx, dy}, "", 0);
    Window* w = Find(hwnd);
    if (!w || !w->surface || w->iconic || (dx == 0 && dy == 0)) return;
    Box area{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
    if (scroll) area = platform::gdi::Intersect(area, platform::gdi::ToBox(*scroll));
    if (clip) area = platform::gdi::Intersect(area, platform::gdi::ToBox(*clip));
    if (area.Empty()) return;
    // What waited to be drawn moves with the pixels, and still waits where it was.
    if (!w->update.Empty())
        w->update = platform::gdi::Intersect(UnionBox(w->update, OffsetBox(w->update, dx, dy)),
                                             Box{0, 0, w->client.right - w->client.left,
                                                 w->client.bottom - w->client.top});
    MovePixels(*w, area, dx, dy);
    InvalidateUncovered(hwnd, area, dx, dy);
    // The whole client area scrolled: the child windows go along.
    if (!scroll)
        for (HWND child : std::vector<HWND>(w->children))
            if (Window* c = Find(child))
                SetWindowPos(child, 0, c->rect.left + dx, c->rect.top + dy, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (Window* again = Find(hwnd)) MarkScreenChanged(ScreenRect(*again));
}
