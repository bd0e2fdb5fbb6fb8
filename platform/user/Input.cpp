// Host input to messages: keys to the focus, the mouse to the window under
// it (or the capture), with hit testing, mouse activation and double clicks.
#include <cstdlib>

#include "Keyboard.h"
#include "ScrollBars.h"
#include "Tracking.h"
#include "UserState.h"

namespace platform::user {
namespace {

using Kind = host::HostEvent::Kind;

struct LastClick {
    HWND window = 0;
    int button = -1;
    int hit = 0;
    uint32_t time = 0;
    int x = 0, y = 0;
};

struct MouseState {
    LastClick last;
    WORD buttons = 0;  // MK_ flags of the buttons down
};

MouseState& Mouse() {
    static MouseState mouse;
    return mouse;
}

constexpr WORD kButtonFlag[] = {MK_LBUTTON, MK_RBUTTON, MK_MBUTTON};
constexpr UINT kClientDown[] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};

WORD KeyFlags() {
    WORD flags = Mouse().buttons;
    if (GetAsyncKeyState(VK_SHIFT) < 0) flags |= MK_SHIFT;
    if (GetAsyncKeyState(VK_CONTROL) < 0) flags |= MK_CONTROL;
    return flags;
}

bool IsDoubleClick(HWND target, int button, int hit, const host::HostEvent& e) {
    const LastClick& last = Mouse().last;
    Window* w = Find(target);
    if (!w || last.window != target || last.button != button || last.hit != hit) return false;
    if (e.time - last.time > GetDoubleClickTime()) return false;
    if (std::abs(e.x - last.x) > GetSystemMetrics(SM_CXDOUBLECLK) / 2 ||
        std::abs(e.y - last.y) > GetSystemMetrics(SM_CYDOUBLECLK) / 2)
        return false;
    return hit != HTCLIENT || (w->cls->wc.style & CS_DBLCLKS);
}

// The window a mouse event goes to and its hit-test code; 0 when none takes it.
HWND MouseTarget(int x, int y, int& hit) {
    UserState& s = State();
    if (s.capture) {
        hit = HTCLIENT;
        return s.capture;
    }
    HWND target = WindowFromPoint(POINT{static_cast<int16_t>(x), static_cast<int16_t>(y)});
    while (target) {
        hit = static_cast<int16_t>(Deliver(target, WM_NCHITTEST, 0, MAKELPARAM(x, y)));
        if (hit != HTTRANSPARENT) break;
        Window* w = Find(target);
        target = w ? w->parent : 0;
    }
    Window* top = Find(TopLevelOf(target));
    if (!top || !top->enabled) return 0;  // a disabled window (a dialog's owner) takes no clicks
    return (hit == HTERROR || hit == HTNOWHERE) ? 0 : target;
}

// Mouse activation of a click's top-level window; false when the click is eaten.
bool ActivateForClick(HWND target, int hit, UINT downMessage) {
    UserState& s = State();
    HWND top = TopLevelOf(target);
    if (top == s.active || s.capture) return true;
    LRESULT how =
        Deliver(target, WM_MOUSEACTIVATE, HandleParam(top), MAKELPARAM(hit, downMessage));
    if (how != MA_NOACTIVATE) ActivateWindow(top, WA_CLICKACTIVE);
    return how != MA_ACTIVATEANDEAT && Find(target);
}

void RouteMouse(const host::HostEvent& e) {
    UserState& s = State();
    s.cursor = POINT{static_cast<int16_t>(e.x), static_cast<int16_t>(e.y)};
    int button = (e.button >= 0 && e.button < 3) ? e.button : 0;
    if (e.kind == Kind::MouseDown) Mouse().buttons |= kButtonFlag[button];
    if (e.kind == Kind::MouseUp) Mouse().buttons &= static_cast<WORD>(~kButtonFlag[button]);
    int hit = HTNOWHERE;
    HWND target = MouseTarget(e.x, e.y, hit);
    if (!target) return;
    UINT offset = 0;  // 0 move; 1 down, 2 up, 3 double click, from the button's base
    if (e.kind == Kind::MouseDown) {
        if (!ActivateForClick(target, hit, kClientDown[button])) return;
        offset = 1;
        if (IsDoubleClick(target, button, hit, e)) {
            offset = 3;
            Mouse().last = LastClick{};
        } else {
            Mouse().last = LastClick{target, button, hit, e.time, e.x, e.y};
        }
    } else if (e.kind == Kind::MouseUp) {
        offset = 2;
    }
    MSG m{};
    m.hwnd = target;
    m.time = e.time;
    m.pt = s.cursor;
    UINT base = static_cast<UINT>(button * 3);
    if (hit == HTCLIENT) {
        POINT p = s.cursor;
        ScreenToClient(target, &p);
        m.message = offset ? WM_LBUTTONDOWN + base + offset - 1 : WM_MOUSEMOVE;
        m.wParam = KeyFlags();
        m.lParam = MAKELPARAM(p.x, p.y);
    } else {
        m.message = offset ? WM_NCLBUTTONDOWN + base + offset - 1 : WM_NCMOUSEMOVE;
        m.wParam = static_cast<WPARAM>(hit);
        m.lParam = MAKELPARAM(e.x, e.y);
    }
    s.input.push_back(m);
}

void RouteQuit() {
    // The host window's close box: the program's first window is asked to close.
    UserState& s = State();
    HWND target = Find(s.titleWindow) ? s.titleWindow : (s.topLevels.empty() ? 0 : s.topLevels.back());
    if (target) PostInternal(target, WM_SYSCOMMAND, SC_CLOSE, 0);
}

}  // namespace

void ResetMouse() { Mouse() = MouseState{}; }

bool RouteNextInput() {
    UserState& s = State();
    if (s.rawInput.empty()) return false;
    host::HostEvent e = s.rawInput.front();
    s.rawInput.pop_front();
    switch (e.kind) {
    case Kind::FocusLost:
        CloseSystemMenu();
        HostFocusLost();
        return true;
    case Kind::FocusGained: HostFocusGained(); return true;
    case Kind::Quit: RouteQuit(); return true;
    case Kind::KeyDown:
    case Kind::KeyUp:
    case Kind::Char: {
        if (SystemMenuEvent(e) || TrackEvent(e)) return true;
        MSG m{};
        if (KeyMessage(e, m)) {
            m.time = e.time;
            m.pt = s.cursor;
            s.input.push_back(m);
        }
        return true;
    }
    default:
        if (SystemMenuEvent(e) || TrackEvent(e) || ScrollBarTrackEvent(e)) {
            s.cursor = POINT{static_cast<int16_t>(e.x), static_cast<int16_t>(e.y)};
            return true;
        }
        RouteMouse(e);
        return true;
    }
}

}  // namespace platform::user

using namespace platform::user;

HWND WINAPI SetCapture(HWND hwnd) {
    HWND previous = State().capture;
    if (Find(hwnd)) State().capture = hwnd;
    return previous;
}

void WINAPI ReleaseCapture(void) { State().capture = 0; }

HWND WINAPI GetCapture(void) { return State().capture; }

void WINAPI GetCursorPos(POINT* point) {
    if (point) *point = State().cursor;
}

HCURSOR WINAPI SetCursor(HCURSOR cursor) {
    static HCURSOR current = 0;
    HCURSOR previous = current;
    current = cursor;
    return previous;
}
