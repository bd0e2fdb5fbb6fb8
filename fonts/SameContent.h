// Whether a file already in place holds exactly the bytes of another, so that
// an install can use it instead of replacing it.
#ifndef GLYVANT_FONTS_SAME_CONTENT_H
#define GLYVANT_FONTS_SAME_CONTENT_H

#include <windows.h>

enum class ContentMatch {
    Missing,    // nothing can be opened at existing
    Same,       // both files hold the same bytes
    Different,  // they differ, or reference cannot be read whole
};

// Compares the file at existing with the file at reference, byte by byte.
ContentMatch CompareContent(LPCSTR existing, LPCSTR reference);

#endif
