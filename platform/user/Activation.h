// Activation beyond what every module of the window manager uses
// (ActivateWindow in UserState.h): a window going to and coming back from
// an icon.
#ifndef GLYVANT_PLATFORM_USER_ACTIVATION_H
#define GLYVANT_PLATFORM_USER_ACTIVATION_H

#include <windows.h>

namespace platform::user {

// Activation leaves a window just minimized for the next window in the
// list; when no other one can take it, that is the icon itself: it hears
// WM_ACTIVATE with WA_INACTIVE (where a program saves its focus), then is
// activated again as an icon, without the focus.
void ActivateAfterMinimize(HWND hwnd);
// Activates a top-level window just restored from an icon. When the icon
// stayed active (no other window took over), the window still gets
// WM_ACTIVATE, and then the focus unless its handler placed it itself.
void ReactivateRestored(HWND hwnd);

}  // namespace platform::user

#endif
