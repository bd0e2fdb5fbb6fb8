// Whether the screen is drawn up to date: no visible window, nor any of its
// children, holds a part left to paint. A picture test waits for it before
// it takes the screen.
#ifndef GLYVANT_TESTS_HELPERS_SCREEN_PAINTED_H
#define GLYVANT_TESTS_HELPERS_SCREEN_PAINTED_H

#include <windows.h>

bool WindowPainted(HWND window);
bool ScreenPainted();

#endif
