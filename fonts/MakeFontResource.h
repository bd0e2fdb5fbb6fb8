// Building and adding the scalable font resource (.FOT) of a TrueType file,
// with an optional copy of the file into the resource's directory first.
#ifndef GLYVANT_FONTS_MAKE_FONT_RESOURCE_H
#define GLYVANT_FONTS_MAKE_FONT_RESOURCE_H

#include <windows.h>

// Bytes of the caller's resource buffer.
constexpr UINT FontResourcePathBytes = 256;

// path: the TrueType file. resource: a FontResourcePathBytes buffer holding the
// directory to make the resource in; on return it holds that directory with a
// final "\", the file's base name and ".FOT". With copy, the file is first
// copied into that directory (unless it already lies there). True when the
// resource file was created and added to the system font table. Never
// broadcasts WM_FONTCHANGE and shows nothing.
//
// Left behind on failure: nothing when the copy fails (a partial copy is
// deleted); the copy when making the resource fails; the copy and the
// resource file when the system refuses to add it.
bool MakeFontResource(LPCSTR path, LPSTR resource, bool copy);

#endif
