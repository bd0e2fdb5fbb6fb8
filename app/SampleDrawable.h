// Whether a font can draw any of a sample text: a damaged font (its glyph
// data cut, no glyphs at all, a hinting program that never ends) is named and
// added like any other but draws nothing.
#ifndef GLYVANT_APP_SAMPLE_DRAWABLE_H
#define GLYVANT_APP_SAMPLE_DRAWABLE_H

#include <windows.h>

// True when at least one character of text, in font on window's display,
// loads and renders to a glyph with ink, or when text holds only blanks.
bool CanDrawSample(HWND window, HFONT font, LPCSTR text);

#endif
