// What the window manager does with the mouse and keys itself: moving and
// sizing a window (an inverted outline follows the mouse or the arrow keys,
// and the window moves once, at the end; an icon moves itself), pressing the
// minimize or maximize
// box, and menu mode. Tracked in the queue, not in a modal loop, so the
// program's own loop keeps running.
#ifndef GLYVANT_PLATFORM_USER_TRACKING_H
#define GLYVANT_PLATFORM_USER_TRACKING_H

#include <windows.h>

#include "gdi/Surface.h"
#include "host/Host.h"

namespace platform::user {

// Starts a drag from a button press on a frame part (hit-test code) at a
// screen point; moves and sizes from the menu pass keyboard = true (a
// keyboard size passes hit 0: the first arrow key chooses the border).
void StartTracking(HWND hwnd, int hit, POINT start, bool keyboard);
// Takes a host event while tracking; false when not tracking.
bool TrackEvent(const host::HostEvent& event);
// Ends a move or size, leaving the window where it was.
void CancelTracking();
// Inverts the outline of a move or size on the composed screen, if one is
// shown; the screen is composed afresh each time, so the outline is drawn
// once on each composition.
void DrawTrackingOutline(gdi::Surface& screen);
// Whether an outline is on the screen (the screen is then composed whole).
bool TrackingOutlineShown();

// Menu mode in a top-level window: its system-menu box highlighted (an icon
// opens its menu at once).
void EnterMenuMode(HWND hwnd);
// The system menu of a top-level window, below its system-menu box (above it
// for an icon), in menu mode.
void OpenSystemMenu(HWND hwnd);
// Closes the menu and leaves menu mode.
void CloseSystemMenu();
// Whether the window's system-menu box is drawn highlighted.
bool SystemMenuBoxHighlighted(HWND hwnd);
// Takes a host event while in menu mode: every key, and mouse events that do
// not belong to the open list; false when the event goes on.
bool SystemMenuEvent(const host::HostEvent& event);

}  // namespace platform::user

#endif
