// Caption and border drags, keyboard moves and the caption boxes, tracked as
// the host's events arrive.
#include <algorithm>

#include "user/FrameMetrics.h"
#include "user/Tracking.h"
#include "user/UserState.h"

namespace platform::user {
namespace {

using Kind = host::HostEvent::Kind;
using Mode = Tracking::Mode;

constexpr int kKeyboardStep = 8;  // pixels per arrow key in a keyboard move

struct KeyboardMove {
    bool on = false;
};

KeyboardMove& KeyMove() {
    static KeyboardMove k;
    return k;
}

void Place(HWND hwnd, const Box& r) {
    MoveWindow(hwnd, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
}

Box SizedRect(const Tracking& t, int dx, int dy) {
    Box r = t.startRect;
    const int minW = GetSystemMetrics(SM_CXMINTRACK), minH = GetSystemMetrics(SM_CYMINTRACK);
    switch (t.hit) {
    case HTLEFT: case HTTOPLEFT: case HTBOTTOMLEFT: r.left = std::min(r.left + dx, r.right - minW); break;
    case HTRIGHT: case HTTOPRIGHT: case HTBOTTOMRIGHT: r.right = std::max(r.right + dx, r.left + minW); break;
    default: break;
    }
    switch (t.hit) {
    case HTTOP: case HTTOPLEFT: case HTTOPRIGHT: r.top = std::min(r.top + dy, r.bottom - minH); break;
    case HTBOTTOM: case HTBOTTOMLEFT: case HTBOTTOMRIGHT: r.bottom = std::max(r.bottom + dy, r.top + minH); break;
    default: break;
    }
    return r;
}

bool OverBox(const Tracking& t, int x, int y) {
    Window* w = Find(t.window);
    if (!w) return false;
    Box r = ScreenRect(*w);
    FrameLayout f = LayoutFrame(w->style, w->exStyle, r.right - r.left);
    const Box& b = t.mode == Mode::MinBox ? f.minBox : f.maxBox;
    return BoxContains(OffsetBox(b, r.left, r.top), x, y);
}

void Finish(int x, int y) {
    UserState& s = State();
    Tracking t = s.tracking;
    bool keyboard = KeyMove().on;
    s.tracking = Tracking{};
    KeyMove().on = false;
    if (s.capture == t.window) s.capture = 0;
    Window* w = Find(t.window);
    if (!w) return;
    if ((t.mode == Mode::MinBox || t.mode == Mode::MaxBox) && OverBox(t, x, y)) {
        WPARAM cmd = t.mode == Mode::MinBox ? SC_MINIMIZE : (w->maximized ? SC_RESTORE : SC_MAXIMIZE);
        PostInternal(t.window, WM_SYSCOMMAND, cmd, MAKELPARAM(x, y));
    }
    // A click on an icon that did not drag it opens its system menu.
    if (t.mode == Mode::Move && !t.moved && w->iconic && !keyboard) OpenSystemMenu(t.window);
}

bool TrackKey(const host::HostEvent& e) {
    UserState& s = State();
    if (e.kind != Kind::KeyDown) return true;
    Window* w = Find(s.tracking.window);
    if (!w) {
        s.tracking = Tracking{};
        return false;
    }
    switch (e.vk) {
    case VK_ESCAPE:
        Place(w->hwnd, s.tracking.startRect);
        s.tracking = Tracking{};
        KeyMove().on = false;
        break;
    case VK_RETURN:
        s.tracking = Tracking{};
        KeyMove().on = false;
        break;
    case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN:
        if (s.tracking.mode == Mode::Move && KeyMove().on) {
            int dx = e.vk == VK_LEFT ? -kKeyboardStep : e.vk == VK_RIGHT ? kKeyboardStep : 0;
            int dy = e.vk == VK_UP ? -kKeyboardStep : e.vk == VK_DOWN ? kKeyboardStep : 0;
            Place(w->hwnd, OffsetBox(w->rect, dx, dy));
        }
        break;
    default: break;
    }
    return true;
}

}  // namespace

void StartTracking(HWND hwnd, int hit, POINT start, bool keyboard) {
    Window* w = Find(hwnd);
    if (!w || w->parent) return;
    if (hit == HTCAPTION && w->maximized) return;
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
    KeyMove().on = keyboard;
    if (!keyboard) State().capture = hwnd;
}

bool TrackEvent(const host::HostEvent& e) {
    UserState& s = State();
    Tracking& t = s.tracking;
    if (t.mode == Mode::None) return false;
    if (e.kind == Kind::KeyDown || e.kind == Kind::KeyUp || e.kind == Kind::Char) return TrackKey(e);
    if (KeyMove().on) {
        if (e.kind == Kind::MouseDown) Finish(e.x, e.y);
        return true;
    }
    int dx = e.x - t.start.x, dy = e.y - t.start.y;
    switch (e.kind) {
    case Kind::MouseMove:
        if (dx == 0 && dy == 0) break;
        if (t.mode == Mode::Move) {
            t.moved = true;
            Place(t.window, OffsetBox(t.startRect, dx, dy));
        } else if (t.mode == Mode::Size) {
            t.moved = true;
            Place(t.window, SizedRect(t, dx, dy));
        }
        break;
    case Kind::MouseUp: Finish(e.x, e.y); break;
    default: break;
    }
    return true;
}

}  // namespace platform::user
