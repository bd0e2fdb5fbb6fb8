// Activation and the focus: one active top-level window, WM_NCACTIVATE and
// WM_ACTIVATE to the one losing and the one gaining, then the focus.
#include "Activation.h"
#include "Tracking.h"
#include "UserState.h"

namespace platform::user {
namespace {

bool Activatable(HWND hwnd, HWND leaving) {
    Window* w = Find(hwnd);
    return w && hwnd != leaving && !w->destroying && w->visible && w->enabled && !w->parent &&
           (leaving == 0 || w->owner != leaving);
}

LPARAM ActivateParam(HWND other, HWND self) {
    Window* w = Find(self);
    return WindowAndWordParam(other, (w && w->iconic) ? 1 : 0);
}

}  // namespace

HWND NextActivationCandidate(HWND leaving) {
    Window* w = Find(leaving);
    if (w && w->owner && Activatable(w->owner, leaving)) return w->owner;
    for (HWND t : State().topLevels)
        if (Activatable(t, leaving)) return t;
    return 0;
}

void ActivateWindow(HWND hwnd, int how) {
    UserState& s = State();
    hwnd = TopLevelOf(hwnd);
    HWND old = s.active;
    if (hwnd == old) return;
    // Menu mode and a move or size belong to the window losing activation.
    CloseSystemMenu();
    CancelTracking();
    if (Find(old)) {
        Deliver(old, WM_NCACTIVATE, FALSE, 0);
        Deliver(old, WM_ACTIVATE, WA_INACTIVE, ActivateParam(hwnd, old));
    }
    s.active = hwnd;
    Window* w = Find(hwnd);
    if (!w) {
        s.active = 0;
        if (s.focus) SetFocus(0);
        return;
    }
    BringToTop(hwnd);
    Deliver(hwnd, WM_NCACTIVATE, TRUE, 0);
    if (s.active != hwnd) return;
    Deliver(hwnd, WM_ACTIVATE, static_cast<WPARAM>(how), ActivateParam(old, hwnd));
    if (s.active != hwnd || !Find(hwnd)) return;
    // A window that handled WM_ACTIVATE itself may have left the focus
    // outside it; the active window then takes the focus itself.
    if (!IsInside(hwnd, s.focus)) SetFocus(Find(hwnd)->iconic ? 0 : hwnd);
}

void ActivateAfterMinimize(HWND hwnd) {
    UserState& s = State();
    if (s.active != hwnd) return;
    if (HWND next = NextActivationCandidate(hwnd)) return ActivateWindow(next, WA_ACTIVE);
    CloseSystemMenu();
    CancelTracking();
    Deliver(hwnd, WM_NCACTIVATE, FALSE, 0);
    Deliver(hwnd, WM_ACTIVATE, WA_INACTIVE, ActivateParam(hwnd, hwnd));
    if (s.active != hwnd) return;
    s.active = 0;
    if (s.focus) SetFocus(0);
    if (Find(hwnd) && Find(hwnd)->visible) ActivateWindow(hwnd, WA_ACTIVE);
}

// The focus left the icon; coming back, the window hears of its activation
// again and its handler may put the focus on the control it remembers.
void ReactivateRestored(HWND hwnd) {
    UserState& s = State();
    Window* w = Find(hwnd);
    if (!w || w->parent || !w->visible) return;
    if (s.active != hwnd) return ActivateWindow(hwnd, WA_ACTIVE);
    Deliver(hwnd, WM_ACTIVATE, WA_ACTIVE, MAKELPARAM(0, 0));
    if (s.active == hwnd && Find(hwnd) && !IsInside(hwnd, s.focus)) SetFocus(hwnd);
}

void HostFocusLost() {
    UserState& s = State();
    CancelTracking();
    if (!s.active) return;
    HWND old = s.active;
    s.hostInactiveSaved = old;
    Deliver(old, WM_NCACTIVATE, FALSE, 0);
    Deliver(old, WM_ACTIVATE, WA_INACTIVE, 0);
    s.active = 0;
    if (s.focus) SetFocus(0);
}

void HostFocusGained() {
    UserState& s = State();
    HWND back = s.hostInactiveSaved;
    s.hostInactiveSaved = 0;
    if (s.active) return;
    if (!Find(back) || !Find(back)->visible) back = NextActivationCandidate(0);
    if (back) ActivateWindow(back, WA_ACTIVE);
}

}  // namespace platform::user

using namespace platform::user;

HWND WINAPI SetFocus(HWND hwnd) {
    UserState& s = State();
    HWND previous = s.focus;
    if (hwnd && !Find(hwnd)) return 0;
    if (hwnd == previous) return previous;
    if (hwnd) {
        HWND top = TopLevelOf(hwnd);
        if (top != s.active) {
            ActivateWindow(top, WA_ACTIVE);
            if (s.focus == hwnd || !Find(hwnd)) return previous;
            previous = s.focus;
        }
    }
    s.focus = hwnd;
    if (Find(previous)) Deliver(previous, WM_KILLFOCUS, HandleParam(hwnd), 0);
    if (s.focus == hwnd && Find(hwnd)) Deliver(hwnd, WM_SETFOCUS, HandleParam(previous), 0);
    return previous;
}

HWND WINAPI GetFocus(void) { return State().focus; }

HWND WINAPI SetActiveWindow(HWND hwnd) {
    HWND previous = State().active;
    Window* w = Find(hwnd);
    if (!w || w->parent) return 0;
    ActivateWindow(hwnd, WA_ACTIVE);
    return previous;
}

HWND WINAPI GetActiveWindow(void) { return State().active; }
