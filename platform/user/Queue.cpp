// The task's queue. Messages come in this order: posted messages, WM_QUIT
// after PostQuitMessage, input, WM_PAINT for a window whose update region
// waits, and last WM_TIMER. Windows 3.1 ranks posted messages above input
// and both above WM_PAINT and WM_TIMER, which are made only when nothing
// else waits; of those two WM_PAINT comes first here, so a window is drawn
// up to date before a timer acts on it.
//
// PeekMessage with nothing to return waits for the host: it blocks until
// input arrives or the next timer is due, whichever comes first, and
// without a timer until input alone, so an idle polling loop sleeps
// instead of waking on a beat of its own. (PM_NOYIELD returns at once.)
// The offscreen host's clock moves only with its test driver, so there the
// wait runs the driver's next step instead.
#include <chrono>
#include <thread>

#include "trace/TraceLog.h"
#include "Keyboard.h"
#include "Timers.h"
#include "UserState.h"

namespace platform::user {

HWND FindPaintWindow(const std::vector<HWND>& list, HWND filter);

namespace {

static_assert(kForever == host::kWaitForever, "the queue and the host agree on waiting for ever");

bool InRange(UINT message, UINT first, UINT last) {
    return (first == 0 && last == 0) || (message >= first && message <= last);
}

bool Matches(const MSG& m, HWND filter, UINT first, UINT last) {
    return FilterTakes(m.hwnd, m.message, filter, first, last);
}

void Stamp(MSG& m) {
    m.time = Now();
    m.pt = State().cursor;
}

bool TakePosted(MSG* out, HWND filter, UINT first, UINT last, bool remove) {
    auto& posted = State().posted;
    for (auto it = posted.begin(); it != posted.end(); ++it) {
        if (!Matches(*it, filter, first, last)) continue;
        *out = *it;
        if (remove) posted.erase(it);
        return true;
    }
    return false;
}

bool TakeQuit(MSG* out, UINT first, UINT last, bool remove) {
    UserState& s = State();
    if (!s.quitPending || !InRange(WM_QUIT, first, last)) return false;
    *out = MSG{};
    out->message = WM_QUIT;
    out->wParam = static_cast<WPARAM>(s.quitCode);
    Stamp(*out);
    if (remove) s.quitPending = false;
    return true;
}

bool TakeInput(MSG* out, HWND filter, UINT first, UINT last, bool remove) {
    UserState& s = State();
    while (s.input.empty())
        if (!RouteNextInput()) return false;
    if (!Matches(s.input.front(), filter, first, last)) return false;
    *out = s.input.front();
    if (remove) {
        s.input.pop_front();
        NoteRetrievedInput(*out);
    }
    return true;
}

bool TakePaint(MSG* out, HWND filter, UINT first, UINT last) {
    if (!InRange(WM_PAINT, first, last)) return false;
    for (;;) {
        HWND h = FindPaintWindow(State().topLevels, filter);
        Window* w = Find(h);
        if (!w) return false;
        if (!w->update.Empty() && !w->iconic) {
            *out = MSG{};
            out->hwnd = h;
            out->message = WM_PAINT;
            Stamp(*out);
            return true;
        }
        // Only the frame waits (or the window is an icon): paint it now.
        w->frameDirty = false;
        w->update = Box{};
        Deliver(h, WM_NCPAINT, 1, 0);
    }
}

bool TakeMessage(MSG* out, HWND filter, UINT first, UINT last, bool remove) {
    return TakePosted(out, filter, first, last, remove) || TakeQuit(out, first, last, remove) ||
           TakeInput(out, filter, first, last, remove) || TakePaint(out, filter, first, last) ||
           TakeTimer(out, filter, first, last, remove);
}

bool Take(MSG* out, HWND filter, UINT first, UINT last, bool remove) {
    if (!TakeMessage(out, filter, first, last, remove)) return false;
    if (remove) State().lastMessage = *out;
    return true;
}

}  // namespace

bool FilterTakes(HWND hwnd, UINT message, HWND filter, UINT first, UINT last) {
    return InRange(message, first, last) && (filter == 0 || IsInside(filter, hwnd));
}

void PostInternal(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG m{};
    m.hwnd = hwnd;
    m.message = message;
    m.wParam = wParam;
    m.lParam = lParam;
    Stamp(m);
    State().posted.push_back(m);
}

void PumpHost(int timeoutMs) {
    host::Host* h = CurrentHost(false);
    if (!h) {
        // No input can come before a display opens: only a timer ends the wait.
        if (timeoutMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs));
        return;
    }
    std::vector<host::HostEvent> events;
    h->WaitEvents(timeoutMs, events);
    for (const host::HostEvent& e : events) State().rawInput.push_back(e);
}

uint32_t Now() {
    if (host::Host* h = CurrentHost(false)) return h->Now();
    using namespace std::chrono;
    static const steady_clock::time_point start = steady_clock::now();
    return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now() - start).count());
}

}  // namespace platform::user

using namespace platform::user;

BOOL WINAPI PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    BOOL ok = TRUE;
    if (hwnd == HWND_BROADCAST) {
        for (HWND t : State().topLevels) PostInternal(t, message, wParam, lParam);
    } else if (hwnd == 0 || Find(hwnd)) {
        PostInternal(hwnd, message, wParam, lParam);
    } else {
        ok = FALSE;
    }
    platform::trace::Record("PostMessage",
                            {hwnd, static_cast<long>(message),
                             static_cast<long>(wParam), static_cast<long>(lParam)},
                            "", ok);
    return ok;
}

void WINAPI PostQuitMessage(int exitCode) {
    State().quitPending = true;
    State().quitCode = exitCode;
}

BOOL WINAPI PeekMessage(MSG* msg, HWND hwnd, UINT first, UINT last, UINT flags) {
    if (!msg) return FALSE;
    const bool remove = (flags & PM_REMOVE) != 0;
    PumpHost(0);
    if (Take(msg, hwnd, first, last, remove)) return TRUE;
    ComposeAndPresent();
    if (flags & PM_NOYIELD) return FALSE;
    PumpHost(TimeToNextTimer(hwnd, first, last));
    return Take(msg, hwnd, first, last, remove);
}

BOOL WINAPI GetMessage(MSG* msg, HWND hwnd, UINT first, UINT last) {
    if (!msg) return FALSE;
    while (!PeekMessage(msg, hwnd, first, last, PM_REMOVE)) {
    }
    return msg->message != WM_QUIT;
}

void WINAPI WaitMessage(void) {
    MSG m;
    while (!PeekMessage(&m, 0, 0, 0, PM_NOREMOVE)) {
    }
}

LONG WINAPI DispatchMessage(const MSG* msg) {
    if (!msg || DispatchTimerCallback(*msg) || !Find(msg->hwnd)) return 0;
    return static_cast<LONG>(Deliver(msg->hwnd, msg->message, msg->wParam, msg->lParam));
}

DWORD WINAPI GetMessagePos(void) {
    const POINT& p = State().lastMessage.pt;
    return static_cast<DWORD>(static_cast<WORD>(p.x)) |
           (static_cast<DWORD>(static_cast<WORD>(p.y)) << 16);
}

LONG WINAPI GetMessageTime(void) { return static_cast<LONG>(State().lastMessage.time); }

DWORD WINAPI GetTickCount(void) { return Now(); }
