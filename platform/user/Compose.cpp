// The screen composed from the windows' own surfaces: the desktop, then the
// top-level windows bottom to top, each with its children clipped to its
// client area, then the caret over its window and the outline of a move or
// size.
#include <algorithm>

#include "gdi/Colors.h"
#include "user/Caret.h"
#include "user/Tracking.h"
#include "user/UserState.h"

namespace platform::user {
namespace {

void Blit(const Window& w, const Box& clip, gdi::Surface& screen) {
    Box r = ScreenRect(w);
    Box area = gdi::Intersect(r, clip);
    const gdi::Surface& src = *w.surface;
    for (int y = area.top; y < area.bottom; ++y) {
        int sy = y - r.top;
        if (sy < 0 || sy >= src.height) continue;
        int x0 = area.left, x1 = std::min(area.right, r.left + src.width);
        if (x1 <= x0) continue;
        std::copy(src.Row(sy) + (x0 - r.left), src.Row(sy) + (x1 - r.left), screen.Row(y) + x0);
    }
}

void ComposeTree(const Window& w, const Box& clip, gdi::Surface& screen) {
    Blit(w, clip, screen);
    if (w.iconic) return;
    PaintCaret(w, clip, screen);
    Box inner = gdi::Intersect(clip, ClientScreenRect(w));
    if (inner.Empty()) return;
    for (auto it = w.children.rbegin(); it != w.children.rend(); ++it)
        if (Window* c = Find(*it); c && c->visible) ComposeTree(*c, inner, screen);
}

Box Union(const Box& a, const Box& b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    return Box{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
               std::max(a.bottom, b.bottom)};
}

void FillBox(gdi::Surface& screen, const Box& box, uint32_t rgb) {
    for (int y = box.top; y < box.bottom; ++y) std::fill(screen.Row(y) + box.left, screen.Row(y) + box.right, rgb);
}

// Composes what changed: the whole screen while a device context is out (it
// may be drawing into any surface right now) or an outline is inverted over
// it, else the changed part alone.
void ComposeScreen() {
    UserState& s = State();
    gdi::Surface& screen = gdi::Screen();
    const Box all{0, 0, screen.width, screen.height};
    Box box = s.changedAll || AnyDCHeld() || TrackingOutlineShown() ? all : gdi::Intersect(s.changed, all);
    FillBox(screen, box, gdi::SysColorRgb(COLOR_BACKGROUND));
    const std::vector<HWND>& tops = s.topLevels;
    for (auto it = tops.rbegin(); it != tops.rend(); ++it)
        if (Window* w = Find(*it); w && w->visible) ComposeTree(*w, box, screen);
    DrawTrackingOutline(screen);  // over every window, as if drawn on the screen
    s.unpresented = Union(s.unpresented, box);
    s.changed = Box{};
    s.changedAll = false;
    s.screenComposed = true;
}

}  // namespace

void MarkScreenChanged() {
    UserState& s = State();
    s.screenDirty = true;
    s.screenComposed = false;
    s.changedAll = true;
}

void MarkScreenChanged(const Box& area) {
    UserState& s = State();
    s.screenDirty = true;
    s.screenComposed = false;
    s.changed = Union(s.changed, area);
}

void ComposeScreenIfStale() {
    // A device context still out may be drawing into a surface right now.
    if (!State().screenComposed || AnyDCHeld()) ComposeScreen();
}

void ComposeAndPresent() {
    UserState& s = State();
    if (!s.screenDirty) return;
    host::Host* h = CurrentHost(false);
    if (!h) return;
    s.screenDirty = false;
    ComposeScreenIfStale();
    h->Present(gdi::Screen(), s.unpresented);
    s.unpresented = Box{};
}

}  // namespace platform::user
