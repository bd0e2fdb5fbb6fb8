// Creating and destroying windows, with Windows 3.1's message order:
// WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE, then shown; and
// WM_DESTROY down the tree, WM_NCDESTROY back up.
#include <algorithm>
#include <string>

#include "trace/FaultState.h"
#include "trace/TraceLog.h"
#include "Caret.h"
#include "FrameMetrics.h"
#include "ScrollBars.h"
#include "Timers.h"
#include "WindowClasses.h"
#include "UserState.h"

namespace platform::user {
namespace {

HWND NewHandle() {
    UserState& s = State();
    // Handles are not reused until the 16-bit space wraps; 0 and the
    // broadcast value are never handed out.
    for (int tries = 0; tries < 0x10000; ++tries) {
        HWND next(HandleValue(s.lastHandle) + 1);
        if (HandleValue(next) < 0x0100 || next == HWND_BROADCAST) next = HWND(0x0100);
        s.lastHandle = next;
        if (!s.windows.count(next)) return next;
    }
    return 0;
}

// CW_USEDEFAULT for overlapped windows: cascaded positions, three quarters
// of the screen; for child and pop-up windows: 0.
void ApplyDefaults(DWORD style, int& x, int& y, int& cx, int& cy) {
    bool overlapped = !(style & (WS_CHILD | WS_POPUP));
    if (x == CW_USEDEFAULT) {
        if (overlapped) {
            int slot = State().cascade++ % 8;
            x = y = slot * GetSystemMetrics(SM_CYCAPTION);
        } else {
            x = y = 0;
        }
    }
    if (cx == CW_USEDEFAULT) {
        cx = overlapped ? GetSystemMetrics(SM_CXSCREEN) * 3 / 4 : 0;
        cy = overlapped ? GetSystemMetrics(SM_CYSCREEN) * 3 / 4 : 0;
    }
    if (cx < 0) cx = 0;
    if (cy < 0) cy = 0;
}

void Unlink(Window& w) {
    std::vector<HWND>& siblings = SiblingsOf(w);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), w.hwnd), siblings.end());
}

void SendDestroy(HWND hwnd) {
    Deliver(hwnd, WM_DESTROY, 0, 0);
    Window* w = Find(hwnd);
    if (!w) return;
    std::vector<HWND> children = w->children;
    for (HWND child : children)
        if (Window* c = Find(child)) {
            c->destroying = true;
            SendDestroy(child);
        }
}

void SendNcDestroyAndFree(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w) return;
    std::vector<HWND> children = w->children;
    for (HWND child : children) SendNcDestroyAndFree(child);
    Deliver(hwnd, WM_NCDESTROY, 0, 0);
    w = Find(hwnd);
    if (!w) return;
    UserState& s = State();
    if (s.capture == hwnd) s.capture = 0;
    if (s.focus == hwnd) s.focus = 0;
    if (s.active == hwnd) s.active = 0;
    if (s.hostInactiveSaved == hwnd) s.hostInactiveSaved = 0;
    if (s.tracking.window == hwnd) s.tracking = Tracking{};
    EndScrollBarTracking(hwnd);
    CaretWindowGone(hwnd);
    ForgetWindowTimers(hwnd);
    ReleaseWindowDCs(*w);
    Unlink(*w);
    // Messages still waiting for the window are dropped with it.
    auto forWindow = [hwnd](const MSG& m) { return m.hwnd == hwnd; };
    s.posted.erase(std::remove_if(s.posted.begin(), s.posted.end(), forWindow), s.posted.end());
    s.input.erase(std::remove_if(s.input.begin(), s.input.end(), forWindow), s.input.end());
    // The record leaves the table before it is freed, with the modules' data
    // for the window (WindowData).
    std::unique_ptr<Window> gone = RemoveWindow(hwnd);
    MarkScreenChanged();
}

// Moves activation and focus out of a window that is about to go.
void MoveActivationAway(HWND hwnd) {
    UserState& s = State();
    if (s.focus && IsInside(hwnd, s.focus)) {
        Window* w = Find(hwnd);
        HWND parent = w ? w->parent : 0;
        if (parent)
            SetFocus(parent);
    }
    if (s.active == hwnd) ActivateWindow(NextActivationCandidate(hwnd), WA_ACTIVE);
    if (s.focus && IsInside(hwnd, s.focus)) SetFocus(0);
    if (s.capture && IsInside(hwnd, s.capture)) ReleaseCapture();
}

void FailCreation(HWND hwnd, bool sendDestroy) {
    if (Window* w = Find(hwnd)) w->destroying = true;
    if (sendDestroy) SendDestroy(hwnd);
    SendNcDestroyAndFree(hwnd);
}

}  // namespace

void DestroyOwnedWindows(HWND owner) {
    std::vector<HWND> owned;
    for (HWND t : State().topLevels)
        if (Window* w = Find(t); w && w->owner == owner && !w->destroying) owned.push_back(t);
    for (HWND t : owned) DestroyWindow(t);
}

}  // namespace platform::user

using namespace platform::user;
namespace trace = platform::trace;
namespace faults = platform::faults;

HWND WINAPI CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style,
                           int x, int y, int width, int height, HWND parent, HMENU menu,
                           HINSTANCE instance, LPVOID param) {
    std::string classText = (className && !IsAtomName(className)) ? className : "";
    const int askedX = x, askedY = y;  // the trace shows the arguments as passed
    auto traceResult = [&](HWND result) {
        trace::Record("CreateWindowEx",
                      {static_cast<long>(exStyle), static_cast<long>(style), askedX, askedY, width, height,
                       parent, menu},
                      classText, result);
        return result;
    };
    if (faults::TakeWindowCreationFault()) return traceResult(0);
    auto cls = FindClass(className);
    if (!cls) return traceResult(0);
    Window* parentWindow = Find(parent);
    if ((style & WS_CHILD) && !parentWindow) return traceResult(0);
    if (parent && !parentWindow) return traceResult(0);
    HWND hwnd = NewHandle();
    if (!hwnd) return traceResult(0);

    int cx = width, cy = height;
    ApplyDefaults(style, x, y, cx, cy);
    auto owned = std::make_unique<Window>();
    Window& w = *owned;
    w.hwnd = hwnd;
    w.cls = cls;
    w.proc = cls->wc.lpfnWndProc;
    w.style = style & ~WS_VISIBLE;
    w.exStyle = exStyle;
    w.instance = instance;
    w.extra.assign(static_cast<size_t>(cls->wc.cbWndExtra), 0);
    if (style & WS_CHILD) {
        w.parent = parent;
        w.id = HandleValue(menu);  // a child's menu is its id
    } else {
        w.owner = parent ? TopLevelOf(parent) : 0;
    }
    w.enabled = !(style & WS_DISABLED);
    w.rect = Box{x, y, x + cx, y + cy};
    w.surface = std::make_unique<platform::gdi::Surface>(0, 0);
    UserState& s = State();
    AddWindow(hwnd, std::move(owned));
    if (parentWindow && (style & WS_CHILD))
        parentWindow->children.push_back(hwnd);  // children keep creation order: tab order
    else
        s.topLevels.insert(s.topLevels.begin(), hwnd);

    CREATESTRUCT cs{};
    cs.lpCreateParams = param;
    cs.hInstance = instance;
    cs.hMenu = menu;
    cs.hwndParent = parent;
    cs.cx = static_cast<int16_t>(cx);
    cs.cy = static_cast<int16_t>(cy);
    cs.x = static_cast<int16_t>(x);
    cs.y = static_cast<int16_t>(y);
    cs.style = static_cast<LONG>(style);
    cs.lpszName = windowName;
    cs.lpszClass = className;
    cs.dwExStyle = exStyle;
    LPARAM csParam = reinterpret_cast<LPARAM>(&cs);

    if (!Deliver(hwnd, WM_NCCREATE, 0, csParam)) {
        FailCreation(hwnd, false);
        return traceResult(0);
    }
    if (!Find(hwnd)) return traceResult(0);
    RECT proposed = ToRect(w.rect);
    Deliver(hwnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&proposed));
    if (!Find(hwnd)) return traceResult(0);
    w.client = Box{proposed.left - w.rect.left, proposed.top - w.rect.top,
                   proposed.right - w.rect.left, proposed.bottom - w.rect.top};
    ResizeSurface(w);
    InvalidateAll(w, true);
    if (Deliver(hwnd, WM_CREATE, 0, csParam) == -1) {
        FailCreation(hwnd, true);
        return traceResult(0);
    }
    if (!Find(hwnd)) return traceResult(0);
    int clientW = w.client.right - w.client.left, clientH = w.client.bottom - w.client.top;
    Deliver(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(clientW, clientH));
    if (!Find(hwnd)) return traceResult(0);
    Deliver(hwnd, WM_MOVE, 0, MAKELPARAM(w.rect.left + w.client.left, w.rect.top + w.client.top));
    if (!Find(hwnd)) return traceResult(0);
    if (style & WS_VISIBLE) {
        if (style & WS_MINIMIZE)
            ShowWindowInternal(hwnd, SW_SHOWMINIMIZED);
        else if (style & WS_MAXIMIZE)
            ShowWindowInternal(hwnd, SW_SHOWMAXIMIZED);
        else
            ShowWindowInternal(hwnd, SW_SHOW);
    }
    return traceResult(Find(hwnd) ? hwnd : 0);
}

HWND WINAPI CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                         int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                         LPVOID param) {
    return CreateWindowEx(0, className, windowName, style, x, y, width, height, parent, menu,
                          instance, param);
}

BOOL WINAPI DestroyWindow(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w || w->destroying) return FALSE;
    w->destroying = true;
    if (w->visible) {
        w->visible = false;
        MarkScreenChanged();
    }
    MoveActivationAway(hwnd);
    DestroyOwnedWindows(hwnd);
    SendDestroy(hwnd);
    SendNcDestroyAndFree(hwnd);
    return TRUE;
}
