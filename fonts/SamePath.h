// Comparing two DOS path texts the way DOS resolves them: letter case does
// not count and "\" and "/" are the same separator.
#ifndef GLYVANT_FONTS_SAME_PATH_H
#define GLYVANT_FONTS_SAME_PATH_H

#include <windows.h>

// True when both texts spell the same path under those two rules.
bool SamePath(LPCSTR a, LPCSTR b);

#endif
