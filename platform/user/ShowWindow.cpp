// Showing, hiding, minimizing, maximizing and restoring windows, and enabling.
#include <algorithm>

#include "trace/TraceLog.h"
#include "Activation.h"
#include "FrameMetrics.h"
#include "UserState.h"

namespace platform::user {
namespace {

// Bottom-row slot of a minimized window: the first one no other icon uses.
Box IconSlot(HWND self) {
    const int top = GetSystemMetrics(SM_CYSCREEN) - kIconicHeight;
    for (int slot = 0;; ++slot) {
        Box b{slot * kIconicWidth, top, (slot + 1) * kIconicWidth, top + kIconicHeight};
        bool taken = false;
        for (auto& entry : State().windows) {
            Window& o = *entry.second;
            if (o.hwnd != self && o.iconic && !o.parent && o.rect.left == b.left &&
                o.rect.top == b.top)
                taken = true;
        }
        if (!taken || slot > 64) return b;
    }
}

void Reveal(Window& w) {
    if (w.visible) return;
    HWND hwnd = w.hwnd;
    Deliver(hwnd, WM_SHOWWINDOW, TRUE, 0);
    Window* again = Find(hwnd);
    if (!again || again->visible) return;
    again->visible = true;
    InvalidateAll(*again, true);
    MarkScreenChanged();
    if (!again->parent) {
        UserState& s = State();
        host::Host* h = CurrentHost(true);
        if (!again->owner && !Find(s.titleWindow)) s.titleWindow = hwnd;
        if (h && s.titleWindow == hwnd) h->SetTitle(again->text);
    }
}

void Conceal(Window& w) {
    if (!w.visible) return;
    HWND hwnd = w.hwnd;
    Deliver(hwnd, WM_SHOWWINDOW, FALSE, 0);
    Window* again = Find(hwnd);
    if (!again) return;
    again->visible = false;
    MarkScreenChanged();
    UserState& s = State();
    if (s.active == hwnd) ActivateWindow(NextActivationCandidate(hwnd), WA_ACTIVE);
    if (s.focus && IsInside(hwnd, s.focus)) SetFocus(again->parent);
}

void Minimize(Window& w) {
    if (w.iconic) return;
    if (!w.maximized) w.restore = w.rect;
    w.iconic = true;
    w.maximized = false;
    w.style = (w.style | WS_MINIMIZE) & ~WS_MAXIMIZE;
    SetGeometry(w.hwnd, IconSlot(w.hwnd), SIZE_MINIMIZED);
}

void Maximize(Window& w) {
    if (w.maximized) return;
    if (!w.iconic) w.restore = w.rect;
    w.iconic = false;
    w.maximized = true;
    w.style = (w.style | WS_MAXIMIZE) & ~WS_MINIMIZE;
    int b = GetSystemMetrics(SM_CXFRAME);
    SetGeometry(w.hwnd,
                Box{-b, -b, GetSystemMetrics(SM_CXSCREEN) + b, GetSystemMetrics(SM_CYSCREEN) + b},
                SIZE_MAXIMIZED);
}

void Restore(Window& w) {
    if (!w.iconic && !w.maximized) return;
    w.iconic = w.maximized = false;
    w.style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
    SetGeometry(w.hwnd, w.restore, SIZE_RESTORED);
}

void ActivateIfTopLevel(HWND hwnd) {
    Window* w = Find(hwnd);
    if (w && !w->parent && w->visible) ActivateWindow(hwnd, WA_ACTIVE);
}

}  // namespace

BOOL ShowWindowInternal(HWND hwnd, int command) {
    Window* w = Find(hwnd);
    if (!w) return FALSE;
    BOOL wasVisible = w->visible;
    bool wasActive = State().active == hwnd;
    switch (command) {
    case SW_HIDE: Conceal(*w); break;
    case SW_SHOWMINIMIZED:
        Minimize(*w);
        if ((w = Find(hwnd))) Reveal(*w);
        ActivateIfTopLevel(hwnd);
        break;
    case SW_MINIMIZE:
        Minimize(*w);
        if ((w = Find(hwnd))) Reveal(*w);
        // The icon stays active when no other window can take over.
        if (wasActive) ActivateAfterMinimize(hwnd);
        break;
    case SW_SHOWMINNOACTIVE:
        Minimize(*w);
        if ((w = Find(hwnd))) Reveal(*w);
        break;
    case SW_SHOWMAXIMIZED:
        Maximize(*w);
        if ((w = Find(hwnd))) Reveal(*w);
        ActivateIfTopLevel(hwnd);
        break;
    case SW_SHOWNORMAL:
    case SW_RESTORE: {
        bool wasIconic = w->iconic;
        Restore(*w);
        if ((w = Find(hwnd))) Reveal(*w);
        if (wasIconic)
            ReactivateRestored(hwnd);
        else
            ActivateIfTopLevel(hwnd);
        break;
    }
    case SW_SHOWNOACTIVATE:
        Restore(*w);
        if ((w = Find(hwnd))) Reveal(*w);
        break;
    case SW_SHOWNA: Reveal(*w); break;
    case SW_SHOW:
    default:
        Reveal(*w);
        ActivateIfTopLevel(hwnd);
        break;
    }
    return wasVisible;
}

}  // namespace platform::user

using namespace platform::user;

BOOL WINAPI ShowWindow(HWND hwnd, int command) {
    BOOL result = ShowWindowInternal(hwnd, command);
    platform::trace::Record("ShowWindow", {hwnd, command}, "", result);
    return result;
}

BOOL WINAPI IsWindowVisible(HWND hwnd) {
    Window* w = Find(hwnd);
    return w && IsShown(*w);
}

BOOL WINAPI IsIconic(HWND hwnd) {
    Window* w = Find(hwnd);
    return w && w->iconic;
}

BOOL WINAPI IsZoomed(HWND hwnd) {
    Window* w = Find(hwnd);
    return w && w->maximized;
}

BOOL WINAPI EnableWindow(HWND hwnd, BOOL enable) {
    Window* w = Find(hwnd);
    if (!w) return FALSE;
    BOOL wasDisabled = !w->enabled;
    bool now = enable != FALSE;
    if (w->enabled == now) return wasDisabled;
    w->enabled = now;
    if (now)
        w->style &= ~WS_DISABLED;
    else
        w->style |= WS_DISABLED;
    UserState& s = State();
    if (!now) {
        if (s.focus == hwnd) SetFocus(0);
        if (s.capture && IsInside(hwnd, s.capture)) ReleaseCapture();
    }
    Deliver(hwnd, WM_ENABLE, now ? TRUE : FALSE, 0);
    return wasDisabled;
}

BOOL WINAPI IsWindowEnabled(HWND hwnd) {
    Window* w = Find(hwnd);
    return w && w->enabled;
}
