// The STATIC class: text labels (left-aligned, centred or right-aligned, with
// or without the "&" mnemonic prefix), drawn in the parent's colours.
#ifndef GLYVANT_PLATFORM_CONTROLS_STATIC_H
#define GLYVANT_PLATFORM_CONTROLS_STATIC_H

#include <windows.h>

namespace platform::controls {

// Registers "STATIC" as a built-in class (once; later calls do nothing).
void RegisterStaticClass();

LRESULT CALLBACK StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace platform::controls

#endif
