// Dialog units to pixels, from the system's dialog base units (asked for on
// every call). Callers pass non-negative units.
#ifndef GLYVANT_GRAPHICS_DIALOG_UNITS_H
#define GLYVANT_GRAPHICS_DIALOG_UNITS_H

#include <windows.h>

// A horizontal unit is a quarter of the average system character width.
int16_t DialogUnitsToPixelsX(int16_t units);
// A vertical unit is an eighth of the system character height.
int16_t DialogUnitsToPixelsY(int16_t units);

#endif
