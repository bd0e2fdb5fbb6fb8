// What the window manager does with the mouse and keys itself: dragging a
// caption or a border, pressing the minimize or maximize box, and the
// system menu while it is open. Tracked in the queue, not in a modal loop,
// so the program's own loop keeps running.
#ifndef GLYVANT_PLATFORM_USER_TRACKING_H
#define GLYVANT_PLATFORM_USER_TRACKING_H

#include <windows.h>

#include "host/Host.h"

namespace platform::user {

// Starts a drag from a button press on a frame part (hit-test code) at a
// screen point; keyboard moves (SC_MOVE from the menu) pass keyboard = true.
void StartTracking(HWND hwnd, int hit, POINT start, bool keyboard);
// Takes a host event while tracking; false when not tracking.
bool TrackEvent(const host::HostEvent& event);

// The system menu of a top-level window, below its system-menu box (above it
// for an icon).
void OpenSystemMenu(HWND hwnd);
void CloseSystemMenu();
// Takes a host event while the system menu is open; false when it does not
// concern the menu.
bool SystemMenuEvent(const host::HostEvent& event);

}  // namespace platform::user

#endif
