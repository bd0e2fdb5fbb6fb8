// Moving and sizing windows, and pressing the caption boxes, tracked as the
// host's events arrive. A move or size shows an inverted outline where the
// window would go and moves the window once, when the button goes up or
// Enter is pressed; Esc leaves it where it was. An icon moves itself.
#include <algorithm>

#include "gdi/Colors.h"
#include "FrameMetrics.h"
#include "Keyboard.h"
#include "Tracking.h"
#include "UserState.h"

namespace platform::user {
namespace {

using Kind = host::HostEvent::Kind;
using Mode = Tracking::Mode;

constexpr int kKeyboardStep = 8;  // pixels per arrow key in a keyboard move or size

// What a move or size keeps besides the window manager's Tracking record.
struct Drag {
    HWND window = 0;         // the window of the tracking it belongs to
    bool keyboard = false;   // from the menu: the arrows move, Enter ends
    bool live = false;       // an icon: it moves itself, there is no outline
    bool shown = false;      // the outline is on the screen
    bool ended = false;      // a key ended a mouse drag: the button's release is swallowed
    int dx = 0, dy = 0;      // offset from the start (of the moving edges, when sizing)
    bool mouseSeen = false;  // keyboard tracking: the mouse moves the outline as well
    POINT lastMouse{};
};

Drag& TheDrag() {
    static Drag d;
    return d;
}

// The drag of the current tracking; null when it is no move or size (the
// window manager's reset clears the Tracking record, so a stale drag never
// counts).
Drag* CurrentDrag() {
    const Tracking& t = State().tracking;
    Drag& d = TheDrag();
    if ((t.mode != Mode::Move && t.mode != Mode::Size) || d.window != t.window) return nullptr;
    return &d;
}

bool IsKey(const host::HostEvent& e) {
    return e.kind == Kind::KeyDown || e.kind == Kind::KeyUp || e.kind == Kind::Char;
}

// The sides a sizing hit-test code moves: -1 left or top, 1 right or bottom.
struct Sides {
    int hit, h, v;
};

constexpr Sides kSides[] = {
    {HTLEFT, -1, 0},     {HTRIGHT, 1, 0},     {HTTOP, 0, -1},        {HTBOTTOM, 0, 1},
    {HTTOPLEFT, -1, -1}, {HTTOPRIGHT, 1, -1}, {HTBOTTOMLEFT, -1, 1}, {HTBOTTOMRIGHT, 1, 1},
};

Sides SidesOf(int hit) {
    for (const Sides& s : kSides)
        if (s.hit == hit) return s;
    return Sides{0, 0, 0};
}

int HitOf(int h, int v) {
    for (const Sides& s : kSides)
        if (s.h == h && s.v == v) return s.hit;
    return 0;
}

Box SizedRect(const Tracking& t, int dx, int dy) {
    Box r = t.startRect;
    const int minW = GetSystemMetrics(SM_CXMINTRACK), minH = GetSystemMetrics(SM_CYMINTRACK);
    Sides s = SidesOf(t.hit);
    if (s.h < 0) r.left = std::min(r.left + dx, r.right - minW);
    if (s.h > 0) r.right = std::max(r.right + dx, r.left + minW);
    if (s.v < 0) r.top = std::min(r.top + dy, r.bottom - minH);
    if (s.v > 0) r.bottom = std::max(r.bottom + dy, r.top + minH);
    return r;
}

Box OutlineOf(const Tracking& t, const Drag& d) {
    return t.mode == Mode::Move ? OffsetBox(t.startRect, d.dx, d.dy) : SizedRect(t, d.dx, d.dy);
}

bool SameBox(const Box& a, const Box& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

void Place(HWND hwnd, const Box& r) {
    MoveWindow(hwnd, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
}

void ShowOutline(Drag& d) {
    if (d.live) return Place(d.window, OutlineOf(State().tracking, d));
    d.shown = true;
    MarkScreenChanged();
}

void Forget() {
    UserState& s = State();
    if (TheDrag().shown) MarkScreenChanged();  // the outline goes
    if (s.capture && s.capture == s.tracking.window) s.capture = 0;
    s.tracking = Tracking{};
    TheDrag() = Drag{};
}

// Ends a move or size: the outline goes and, when committing, the window
// moves to it. A mouse drag ended by a key waits for the button's release.
void Conclude(bool commit, bool awaitRelease) {
    Tracking t = State().tracking;
    Drag d = TheDrag();
    Box target = OutlineOf(t, d);
    if (awaitRelease) {
        TheDrag().ended = true;
        TheDrag().shown = false;
    } else {
        Forget();
    }
    if (d.shown) MarkScreenChanged();
    if (d.live) target = commit ? OutlineOf(t, d) : t.startRect;
    Window* w = Find(t.window);
    if (w && (commit || d.live) && !SameBox(target, w->rect)) Place(t.window, target);
}

// Moves the outline (or its moving edges) by a step, keeping the offsets to
// what the minimum size lets through, so a step back always shows.
void Nudge(Drag& d, int dx, int dy) {
    const Tracking& t = State().tracking;
    d.dx += dx;
    d.dy += dy;
    if (t.mode == Mode::Size) {
        Box r = SizedRect(t, d.dx, d.dy);
        Sides s = SidesOf(t.hit);
        d.dx = s.h < 0 ? r.left - t.startRect.left : s.h > 0 ? r.right - t.startRect.right : 0;
        d.dy = s.v < 0 ? r.top - t.startRect.top : s.v > 0 ? r.bottom - t.startRect.bottom : 0;
    }
    ShowOutline(d);
}

// An arrow key in a keyboard size: the first chooses the border it points
// to, one across that border adds the other for a corner, and the rest move
// the chosen borders.
void SizeArrow(Drag& d, int ax, int ay) {
    Tracking& t = State().tracking;
    Sides s = SidesOf(t.hit);
    if ((ax && !s.h) || (ay && !s.v)) {
        t.hit = HitOf(ax ? ax : s.h, ay ? ay : s.v);
        return ShowOutline(d);
    }
    Nudge(d, ax * kKeyboardStep, ay * kKeyboardStep);
}

void DragKey(Drag& d, const host::HostEvent& e) {
    if (e.kind != Kind::KeyDown) return;
    int ax = e.vk == VK_LEFT ? -1 : e.vk == VK_RIGHT ? 1 : 0;
    int ay = e.vk == VK_UP ? -1 : e.vk == VK_DOWN ? 1 : 0;
    if (e.vk == VK_ESCAPE) return Conclude(false, !d.keyboard);
    if (e.vk == VK_RETURN) return Conclude(true, !d.keyboard);
    if (!d.keyboard || (!ax && !ay)) return;
    if (State().tracking.mode == Mode::Size) return SizeArrow(d, ax, ay);
    Nudge(d, ax * kKeyboardStep, ay * kKeyboardStep);
}

// The mouse in a keyboard move or size: motion moves the outline from where
// the mouse first was seen, a click ends.
void KeyboardDragMouse(Drag& d, const host::HostEvent& e) {
    if (e.kind == Kind::MouseDown) return Conclude(true, true);
    if (e.kind != Kind::MouseMove) return;
    POINT p{static_cast<int16_t>(e.x), static_cast<int16_t>(e.y)};
    if (!d.mouseSeen) {
        d.mouseSeen = true;
        d.lastMouse = p;
        return;
    }
    int dx = p.x - d.lastMouse.x, dy = p.y - d.lastMouse.y;
    d.lastMouse = p;
    if ((dx || dy) && (State().tracking.mode == Mode::Move || State().tracking.hit))
        Nudge(d, dx, dy);
}

void MouseDragMouse(Drag& d, const host::HostEvent& e) {
    Tracking& t = State().tracking;
    int dx = e.x - t.start.x, dy = e.y - t.start.y;
    if (e.kind == Kind::MouseMove) {
        if (!t.moved && dx == 0 && dy == 0) return;
        t.moved = true;
        d.dx = 0;
        d.dy = 0;
        Nudge(d, dx, dy);
        return;
    }
    if (e.kind != Kind::MouseUp) return;
    bool clicked = t.mode == Mode::Move && !t.moved;
    HWND hwnd = t.window;
    Conclude(true, false);
    // A click on an icon that did not drag it opens its system menu.
    if (Window* w = Find(hwnd); clicked && w && w->iconic) OpenSystemMenu(hwnd);
}

bool OverBox(const Tracking& t, int x, int y) {
    Window* w = Find(t.window);
    if (!w) return false;
    Box r = ScreenRect(*w);
    FrameLayout f = LayoutFrame(w->style, w->exStyle, r.right - r.left);
    const Box& b = t.mode == Mode::MinBox ? f.minBox : f.maxBox;
    return BoxContains(OffsetBox(b, r.left, r.top), x, y);
}

// The minimize or maximize box pressed: its command when the button goes up
// over it.
void CaptionBoxEvent(const host::HostEvent& e) {
    Tracking t = State().tracking;
    if (IsKey(e)) {
        NoteTakenKey(e);
        if (e.kind == Kind::KeyDown && e.vk == VK_ESCAPE) Forget();
        return;
    }
    if (e.kind != Kind::MouseUp) return;
    Forget();
    Window* w = Find(t.window);
    if (!w || !OverBox(t, e.x, e.y)) return;
    WPARAM cmd = t.mode == Mode::MinBox ? SC_MINIMIZE : (w->maximized ? SC_RESTORE : SC_MAXIMIZE);
    PostInternal(t.window, WM_SYSCOMMAND, cmd, MAKELPARAM(e.x, e.y));
}

void Invert(gdi::Surface& screen, int y, int x0, int x1) {
    uint32_t* row = screen.Row(y);
    for (int x = std::max(x0, 0); x < std::min(x1, screen.width); ++x) row[x] = gdi::InvertRgb(row[x]);
}

// Inverts a frame `thick` pixels wide inside `b`, each pixel once, the way
// the display inverts (InvertRect's inversion).
void InvertFrame(gdi::Surface& screen, const Box& b, int thick) {
    for (int y = std::max(b.top, 0); y < std::min(b.bottom, screen.height); ++y) {
        if (y < b.top + thick || y >= b.bottom - thick) {
            Invert(screen, y, b.left, b.right);
            continue;
        }
        int inner = std::min(b.left + thick, b.right);
        Invert(screen, y, b.left, inner);
        Invert(screen, y, std::max(b.right - thick, inner), b.right);
    }
}

}  // namespace

void StartTracking(HWND hwnd, int hit, POINT start, bool keyboard) {
    Window* w = Find(hwnd);
    if (!w || w->parent) return;
    if (hit == HTCAPTION && w->maximized) return;
    CancelTracking();
    Tracking t;
    t.window = hwnd;
    t.hit = hit;
    t.start = start;
    t.startRect = w->rect;
    t.mode = hit == HTCAPTION ? Mode::Move
             : hit == HTMINBUTTON ? Mode::MinBox
             : hit == HTMAXBUTTON ? Mode::MaxBox
                                  : Mode::Size;
    State().tracking = t;
    Drag d;
    d.window = hwnd;
    d.keyboard = keyboard;
    d.live = w->iconic;  // an icon is dragged as it is, as on Windows 3.1
    TheDrag() = d;
    // From the keyboard the outline shows at once; a mouse drag shows it
    // once the mouse moves, so a click on a caption draws nothing.
    if (keyboard && (t.mode == Mode::Move || t.mode == Mode::Size)) ShowOutline(TheDrag());
    if (!keyboard) State().capture = hwnd;
}

void CancelTracking() {
    if (State().tracking.mode == Mode::None) return;
    if (CurrentDrag())
        Conclude(false, false);
    else
        Forget();
}

bool TrackEvent(const host::HostEvent& e) {
    const Tracking& t = State().tracking;
    if (t.mode == Mode::None) return false;
    if (!Find(t.window)) {
        Forget();
        return false;
    }
    Drag* d = CurrentDrag();
    if (!d) {
        CaptionBoxEvent(e);
        return true;
    }
    if (d->ended) {  // only the button's release is still awaited
        if (IsKey(e)) return false;
        if (e.kind == Kind::MouseUp) Forget();
        return true;
    }
    if (IsKey(e)) {
        NoteTakenKey(e);
        DragKey(*d, e);
    } else if (d->keyboard) {
        KeyboardDragMouse(*d, e);
    } else {
        MouseDragMouse(*d, e);
    }
    return true;
}

void DrawTrackingOutline(gdi::Surface& screen) {
    Drag* d = CurrentDrag();
    if (!d || !d->shown) return;
    InvertFrame(screen, OutlineOf(State().tracking, *d), GetSystemMetrics(SM_CXFRAME));
}

bool TrackingOutlineShown() {
    Drag* d = CurrentDrag();
    return d && d->shown;
}

}  // namespace platform::user
