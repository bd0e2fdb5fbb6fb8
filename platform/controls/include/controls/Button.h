// The BUTTON class: push button, default push button and check boxes, for the
// keyboard (Space) and the mouse, drawn as in Windows 3.1.
#ifndef GLYVANT_PLATFORM_CONTROLS_BUTTON_H
#define GLYVANT_PLATFORM_CONTROLS_BUTTON_H

#include <windows.h>

namespace platform::controls {

// Registers "BUTTON" as a built-in class (once; later calls do nothing).
void RegisterButtonClass();

LRESULT CALLBACK ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace platform::controls

#endif
