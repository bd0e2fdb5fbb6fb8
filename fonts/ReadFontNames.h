// ReadFontNames: the full name and copyright notice of a TrueType font file,
// read from its `name` table (Microsoft platform, US English records).
#ifndef GLYVANT_FONTS_READ_FONT_NAMES_H
#define GLYVANT_FONTS_READ_FONT_NAMES_H

#include <windows.h>

// The most bytes ReadFontNames writes to one output: 128 characters and the NUL.
constexpr UINT FontNameMaxBytes = 129;

// Opens the file at the DOS path `path` and reads its names. Each output that
// is given (not null) is set to "" first and then receives an 8-bit,
// NUL-terminated string of at most FontNameMaxBytes bytes, one byte per UTF-16
// code unit (its low byte), ending at the first 0 byte. Returns the full
// name's length when `fullName` is given, otherwise the copyright notice's
// length; 0 when neither is given, when the file cannot be opened or its
// directory read, or when no name is found. The file is always closed before
// returning.
UINT ReadFontNames(LPCSTR path, LPSTR fullName, LPSTR copyright);

#endif
