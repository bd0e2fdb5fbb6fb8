// The standard scroll bars of a window (WS_VSCROLL, WS_HSCROLL): their range,
// position and enabled state, how the frame painter draws them, and the
// mouse tracking that turns presses on them into WM_VSCROLL / WM_HSCROLL.
#ifndef GLYVANT_PLATFORM_USER_SCROLL_BARS_H
#define GLYVANT_PLATFORM_USER_SCROLL_BARS_H

#include <windows.h>

#include "host/Host.h"
#include "UserState.h"

namespace platform::user {

// Draws the window's standard scroll bars (window coordinates) into dc.
void PaintScrollBars(HDC dc, const Window& w);
// A button press on HTVSCROLL or HTHSCROLL at a screen point: sends the
// scroll code for the part pressed and tracks the mouse until release.
void StartScrollBarTracking(HWND hwnd, int hit, POINT screen);
// Takes a host mouse event while a scroll bar is tracked; false when none is.
bool ScrollBarTrackEvent(const host::HostEvent& event);
// The window is going away: a press on its bars is tracked no longer. (Its
// bars' state goes with the window record.)
void EndScrollBarTracking(HWND hwnd);

}  // namespace platform::user

#endif
