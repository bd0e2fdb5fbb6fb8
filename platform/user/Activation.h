// Activation beyond what every module of the window manager uses
// (ActivateWindow in UserState.h): a window coming back from an icon.
#ifndef GLYVANT_PLATFORM_USER_ACTIVATION_H
#define GLYVANT_PLATFORM_USER_ACTIVATION_H

#include <windows.h>

namespace platform::user {

// Activates a top-level window just restored from an icon. When the icon
// stayed active (no other window took over), the window still gets
// WM_ACTIVATE, and then the focus unless its handler placed it itself.
void ReactivateRestored(HWND hwnd);

}  // namespace platform::user

#endif
