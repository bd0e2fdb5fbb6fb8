// The task's caret as the composed screen shows it: inverted over the pixels
// of its window's client area, blinking on a timer of the window manager's.
#ifndef GLYVANT_PLATFORM_USER_CARET_H
#define GLYVANT_PLATFORM_USER_CARET_H

#include "gdi/Surface.h"
#include "UserState.h"

namespace platform::user {

// Inverts the caret on the screen when `w` owns it and it is lit, clipped to
// the window's client area and to `clip` (screen coordinates), after the
// window's own pixels and before its children's.
void PaintCaret(const Window& w, const Box& clip, gdi::Surface& screen);
// The window is going away: a caret it owns is destroyed.
void CaretWindowGone(HWND hwnd);
// No caret, and the blink time back to its default (a fresh task in tests).
void ResetCaret();

}  // namespace platform::user

#endif
