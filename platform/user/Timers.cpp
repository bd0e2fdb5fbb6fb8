// SetTimer and KillTimer, and the window manager's own timers beside them.
// A timer is due when its period has run out on the task's clock; the queue
// asks for WM_TIMER only once it holds nothing else, and a timer that missed
// several periods meanwhile still gives one message, its next period counted
// on from the beat it kept.
#include "Timers.h"

#include <algorithm>
#include <vector>

#include "UserState.h"

namespace platform::user {
namespace {

// Windows 3.1 had a pool of 32 timers; the program's share the same limit
// here (the window manager's own do not count).
constexpr size_t kMaxProgramTimers = 32;

struct Timer {
    HWND hwnd = 0;
    UINT id = 0;                         // the program's timers
    TIMERPROC proc = nullptr;            // a program timer's callback, if any
    SystemTimerAction action = nullptr;  // set for the window manager's own
    uint32_t period = 1;
    uint32_t longest = 1;  // the longest it can wait: its period, or a longer first wait
    uint32_t due = 0;
};

struct TimerTable {
    std::vector<Timer> timers;  // in the order they were set
    UINT nextFreeId = 1;        // for timers without a window
};

TimerTable& Table() {
    static TimerTable table;
    return table;
}

bool IsSystem(const Timer& t) { return t.action != nullptr; }

uint32_t Period(UINT ms) { return std::max<uint32_t>(1, ms); }

int32_t Remaining(const Timer& t, uint32_t now) { return static_cast<int32_t>(t.due - now); }

bool IsDue(const Timer& t, uint32_t now) { return Remaining(t, now) <= 0; }

// A clock that moved back (the host's clock took over from the start-up
// one) holds no timer longer than it can wait.
void KeepWithinPeriods(uint32_t now) {
    for (Timer& t : Table().timers)
        if (Remaining(t, now) > static_cast<int32_t>(t.longest)) t.due = now + t.longest;
}

// The next beat after now, however many were missed.
void Reschedule(Timer& t, uint32_t now) {
    if (!IsDue(t, now)) return;
    t.due += ((now - t.due) / t.period + 1) * t.period;
}

// The due timer of the kind asked for that has waited longest; -1 when none.
template <typename Wanted>
int LongestDue(uint32_t now, Wanted wanted) {
    const std::vector<Timer>& timers = Table().timers;
    int best = -1;
    for (size_t i = 0; i < timers.size(); ++i) {
        const Timer& t = timers[i];
        if (!wanted(t) || !IsDue(t, now)) continue;
        if (best < 0 || Remaining(t, now) < Remaining(timers[best], now)) best = static_cast<int>(i);
    }
    return best;
}

std::vector<Timer>::iterator FindProgramTimer(HWND hwnd, UINT id) {
    std::vector<Timer>& timers = Table().timers;
    return std::find_if(timers.begin(), timers.end(), [&](const Timer& t) {
        return !IsSystem(t) && t.hwnd == hwnd && t.id == id;
    });
}

size_t ProgramTimerCount() {
    const std::vector<Timer>& timers = Table().timers;
    return static_cast<size_t>(
        std::count_if(timers.begin(), timers.end(), [](const Timer& t) { return !IsSystem(t); }));
}

// A fresh id for a timer without a window: counting on from the last one
// handed out, so a stale KillTimer does not meet a new timer at once.
UINT FreeWindowlessId() {
    TimerTable& table = Table();
    for (int tries = 0; tries < 0xFFFF; ++tries) {
        UINT id = table.nextFreeId;
        table.nextFreeId = static_cast<UINT>(id == 0xFFFF ? 1 : id + 1);
        if (FindProgramTimer(0, id) == table.timers.end()) return id;
    }
    return 0;
}

void RunDueSystemTimers(uint32_t now) {
    for (;;) {
        const int i = LongestDue(now, IsSystem);
        if (i < 0) return;
        Timer& t = Table().timers[static_cast<size_t>(i)];
        const Timer fired = t;
        Reschedule(t, now);
        fired.action(fired.hwnd);  // may set, kill or destroy anything
    }
}

}  // namespace

void SetSystemTimer(HWND hwnd, SystemTimerAction action, UINT firstMs, UINT periodMs) {
    if (!action || !Find(hwnd)) return;
    KillSystemTimer(hwnd, action);
    Timer t;
    t.hwnd = hwnd;
    t.action = action;
    t.period = Period(periodMs);
    t.longest = std::max(t.period, Period(firstMs));
    t.due = Now() + Period(firstMs);
    Table().timers.push_back(t);
}

void KillSystemTimer(HWND hwnd, SystemTimerAction action) {
    std::vector<Timer>& timers = Table().timers;
    timers.erase(std::remove_if(timers.begin(), timers.end(),
                                [&](const Timer& t) { return t.action == action && t.hwnd == hwnd; }),
                 timers.end());
}

bool TakeTimer(MSG* out, HWND filter, UINT first, UINT last, bool remove) {
    const uint32_t now = Now();
    KeepWithinPeriods(now);
    RunDueSystemTimers(now);
    const int i = LongestDue(now, [&](const Timer& t) {
        return !IsSystem(t) && FilterTakes(t.hwnd, WM_TIMER, filter, first, last);
    });
    if (i < 0) return false;
    Timer& t = Table().timers[static_cast<size_t>(i)];
    *out = MSG{};
    out->hwnd = t.hwnd;
    out->message = WM_TIMER;
    out->wParam = t.id;
    out->lParam = reinterpret_cast<LPARAM>(t.proc);
    out->time = now;
    out->pt = State().cursor;
    if (remove) Reschedule(t, now);
    return true;
}

int TimeToNextTimer(HWND filter, UINT first, UINT last) {
    const uint32_t now = Now();
    KeepWithinPeriods(now);
    int next = kForever;
    for (const Timer& t : Table().timers) {
        if (!IsSystem(t) && !FilterTakes(t.hwnd, WM_TIMER, filter, first, last)) continue;
        const int left = std::max<int32_t>(0, Remaining(t, now));
        if (next == kForever || left < next) next = left;
    }
    return next;
}

bool DispatchTimerCallback(const MSG& msg) {
    if (msg.message != WM_TIMER || msg.lParam == 0) return false;
    auto it = FindProgramTimer(msg.hwnd, msg.wParam);
    if (it == Table().timers.end() || reinterpret_cast<LPARAM>(it->proc) != msg.lParam) return true;
    TIMERPROC proc = it->proc;
    proc(msg.hwnd, WM_TIMER, msg.wParam, msg.time);
    return true;
}

void ForgetWindowTimers(HWND hwnd) {
    if (hwnd == 0) return;
    std::vector<Timer>& timers = Table().timers;
    timers.erase(std::remove_if(timers.begin(), timers.end(), [hwnd](const Timer& t) { return t.hwnd == hwnd; }),
                 timers.end());
}

void ResetTimers() { Table() = TimerTable{}; }

}  // namespace platform::user

using namespace platform::user;

UINT WINAPI SetTimer(HWND hwnd, UINT id, UINT elapse, TIMERPROC proc) {
    if (hwnd && !Find(hwnd)) return 0;
    const uint32_t now = Now();
    if (hwnd) {
        auto it = FindProgramTimer(hwnd, id);
        if (it != Table().timers.end()) {
            it->proc = proc;
            it->period = it->longest = Period(elapse);
            it->due = now + it->period;
            return id ? id : 1;
        }
    }
    if (ProgramTimerCount() >= kMaxProgramTimers) return 0;
    Timer t;
    t.hwnd = hwnd;
    t.id = hwnd ? id : FreeWindowlessId();
    if (!hwnd && t.id == 0) return 0;
    t.proc = proc;
    t.period = t.longest = Period(elapse);
    t.due = now + t.period;
    Table().timers.push_back(t);
    return hwnd ? (id ? id : 1) : t.id;
}

BOOL WINAPI KillTimer(HWND hwnd, UINT id) {
    auto it = FindProgramTimer(hwnd, id);
    if (it == Table().timers.end()) return FALSE;
    Table().timers.erase(it);
    return TRUE;
}
