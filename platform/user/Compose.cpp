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

void ComposeScreen() {
    gdi::Surface& screen = gdi::Screen();
    screen.Fill(gdi::SysColorRgb(COLOR_BACKGROUND));
    Box all{0, 0, screen.width, screen.height};
    const std::vector<HWND>& tops = State().topLevels;
    for (auto it = tops.rbegin(); it != tops.rend(); ++it)
        if (Window* w = Find(*it); w && w->visible) ComposeTree(*w, all, screen);
    DrawTrackingOutline(screen);  // over every window, as if drawn on the screen
    State().screenComposed = true;
}

}  // namespace

void MarkScreenChanged() {
    UserState& s = State();
    s.screenDirty = true;
    s.screenComposed = false;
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
    const gdi::Surface& screen = gdi::Screen();
    h->Present(screen, Box{0, 0, screen.width, screen.height});
}

}  // namespace platform::user
