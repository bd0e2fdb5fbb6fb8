// Whether a font is drawn from a given font file: the font mapper keeps the
// screen's own face names ("Helv", "System") on its stock faces, and draws an
// installed font whose file it could not load in a stock face, so a font
// created under a file's full name may show another face.
#ifndef GLYVANT_FONTS_SAMPLE_FACE_H
#define GLYVANT_FONTS_SAMPLE_FACE_H

#include <windows.h>

// True when font, as realized on window's display, is a TrueType font whose
// file is the one at the DOS path `path`: of the same length, with the same
// 'head' table (which holds the whole file's checksum adjustment and its
// dates). Two files of one length and one 'head' are taken for one file.
bool DrawsFromFile(HWND window, HFONT font, LPCSTR path);

#endif
