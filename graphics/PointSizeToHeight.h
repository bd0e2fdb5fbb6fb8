// A point size to the negative character height CreateFont expects, for the
// display the window is on.
#ifndef GLYVANT_GRAPHICS_POINT_SIZE_TO_HEIGHT_H
#define GLYVANT_GRAPHICS_POINT_SIZE_TO_HEIGHT_H

#include <windows.h>

// -(points x pixels per logical inch / 72), the fraction dropped, never
// carried up: 8 points at 96 pixels per inch give -10.
int16_t PointSizeToHeight(int16_t points, HWND window);

#endif
