// Timers on the task's clock: the program's (SetTimer, WM_TIMER) and the
// window manager's own (the caret's blink, the scroll bars' repeat). The
// queue serves them only when it holds nothing else, one WM_TIMER a timer
// however many periods passed.
#ifndef GLYVANT_PLATFORM_USER_TIMERS_H
#define GLYVANT_PLATFORM_USER_TIMERS_H

#include <windows.h>

namespace platform::user {

// A wait with no time-out (the host's kWaitForever).
constexpr int kForever = -1;

// What a timer of the window manager's own does when due. It is never a
// message: the program does not see it in its loop or its procedures.
using SystemTimerAction = void (*)(HWND hwnd);

// Starts, or starts again, the window manager's timer `action` for a window:
// due firstMs from now, then every periodMs. It goes with the window.
void SetSystemTimer(HWND hwnd, SystemTimerAction action, UINT firstMs, UINT periodMs);
void KillSystemTimer(HWND hwnd, SystemTimerAction action);

// Serves what is due: runs the window manager's own timers, then gives the
// WM_TIMER of the program's timer that is due longest and that the filter
// takes (rescheduled when `remove`). False when there is none.
bool TakeTimer(MSG* out, HWND filter, UINT first, UINT last, bool remove);
// Milliseconds until the next timer that a wait with this filter must wake
// for (0 when one is due); kForever when none.
int TimeToNextTimer(HWND filter, UINT first, UINT last);
// A WM_TIMER naming a callback: calls it when it is the callback of that
// live timer (anything else in lParam calls nothing). True when the message
// named a callback.
bool DispatchTimerCallback(const MSG& msg);

// The window is going away: its timers go with it.
void ForgetWindowTimers(HWND hwnd);
// No timers at all (a fresh task in tests).
void ResetTimers();

// The queue's filter (Queue.cpp): a window and a message range, 0 for any.
bool FilterTakes(HWND hwnd, UINT message, HWND filter, UINT first, UINT last);

}  // namespace platform::user

#endif
