// The screen composed from the windows' own surfaces: the desktop, then the
// top-level windows bottom to top, each with its children clipped to its
// client area, then the caret over its window and the outline of a move or
// size. Only the parts that changed are composed, each from the topmost
// window that covers all of it: what lies under an opaque window is never
// copied just to be copied over.
#include <algorithm>

#include "gdi/Colors.h"
#include "Caret.h"
#include "Tracking.h"
#include "UserState.h"

namespace platform::user {
namespace {

// More separate changed parts than this are composed as one.
constexpr size_t kMaxChangedParts = 8;

bool Contains(const Box& outer, const Box& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

// Two parts that overlap or touch are better composed as their union.
bool Touch(const Box& a, const Box& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

Box Union(const Box& a, const Box& b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    return Box{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
               std::max(a.bottom, b.bottom)};
}

// A shown window whose pixels fill all of `area`: nothing under it shows
// there. A surface not yet grown to a new size leaves what is below visible.
bool Covers(const Window* w, const Box& area) {
    if (!w || !w->visible || !w->surface) return false;
    Box r = ScreenRect(*w);
    return Contains(r, area) && w->surface->width >= r.right - r.left && w->surface->height >= r.bottom - r.top;
}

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

// The index in `windows` (top first) of the topmost one covering `area`;
// windows.size() when none does.
size_t TopmostCovering(const std::vector<HWND>& windows, const Box& area) {
    for (size_t i = 0; i < windows.size(); ++i)
        if (Covers(Find(windows[i]), area)) return i;
    return windows.size();
}

void ComposeTree(const Window& w, const Box& clip, gdi::Surface& screen);

// windows[from] and those above it, bottom to top.
void ComposeFrom(const std::vector<HWND>& windows, size_t from, const Box& clip, gdi::Surface& screen) {
    for (size_t i = std::min(from + 1, windows.size()); i-- > 0;)
        if (Window* c = Find(windows[i]); c && c->visible) ComposeTree(*c, clip, screen);
}

// The window, then its children over it. Where one child covers all of the
// clip, the window and the children below that one are hidden there.
void ComposeTree(const Window& w, const Box& clip, gdi::Surface& screen) {
    Box inner = w.iconic ? Box{} : gdi::Intersect(clip, ClientScreenRect(w));
    size_t covering = Contains(inner, clip) ? TopmostCovering(w.children, clip) : w.children.size();
    if (covering == w.children.size()) {
        Blit(w, clip, screen);
        if (w.iconic) return;
        PaintCaret(w, clip, screen);
    }
    if (!inner.Empty()) ComposeFrom(w.children, covering, inner, screen);
}

// One part of the screen: the desktop only where no window covers it.
void ComposePart(const Box& part, gdi::Surface& screen) {
    const std::vector<HWND>& tops = State().topLevels;
    size_t covering = TopmostCovering(tops, part);
    if (covering == tops.size())
        screen.FillRect(part.left, part.top, part.right, part.bottom, gdi::SysColorRgb(COLOR_BACKGROUND));
    ComposeFrom(tops, covering, part, screen);
}

// Composes what changed: the whole screen while a device context is out (it
// may be drawing into any surface right now) or an outline is inverted over
// it, else the changed parts alone.
void ComposeScreen() {
    UserState& s = State();
    gdi::Surface& screen = gdi::Screen();
    const Box all{0, 0, screen.width, screen.height};
    std::vector<Box> parts;
    if (s.changedAll || AnyDCHeld() || TrackingOutlineShown()) {
        parts.push_back(all);
    } else {
        for (const Box& part : s.changed)
            if (Box inside = gdi::Intersect(part, all); !inside.Empty()) parts.push_back(inside);
    }
    for (const Box& part : parts) {
        ComposePart(part, screen);
        s.unpresented = Union(s.unpresented, part);
    }
    DrawTrackingOutline(screen);  // over every window, as if drawn on the screen
    s.changed.clear();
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

// Parts that touch are merged, and past kMaxChangedParts all become one.
void MarkScreenChanged(const Box& area) {
    UserState& s = State();
    s.screenDirty = true;
    s.screenComposed = false;
    if (area.Empty() || s.changedAll) return;
    Box merged = area;
    for (size_t i = 0; i < s.changed.size();) {
        if (Touch(s.changed[i], merged)) {
            merged = Union(merged, s.changed[i]);
            s.changed.erase(s.changed.begin() + static_cast<long>(i));
            i = 0;  // the grown part may now touch one passed over
        } else {
            ++i;
        }
    }
    s.changed.push_back(merged);
    if (s.changed.size() > kMaxChangedParts) {
        Box whole{};
        for (const Box& part : s.changed) whole = Union(whole, part);
        s.changed.assign(1, whole);
    }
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
