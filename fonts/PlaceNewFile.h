// New files made whole under a name of their own beside their place and then
// put there by a rename that never replaces a file, so that no reader, and no
// other process making the same file at once, ever sees part of one, and a
// file that was there first is never overwritten.
#ifndef GLYVANT_FONTS_PLACE_NEW_FILE_H
#define GLYVANT_FONTS_PLACE_NEW_FILE_H

#include <windows.h>

#include "support/DosPath.h"
#include "support/DosServices.h"

// Bytes of a buffer for a temporary file's path: a directory and the name
// the system gives the file in it.
constexpr UINT TempPathBytes = DosPathMax + 1 + DosTempNameBytes;

enum class PlaceResult {
    Placed,  // the new file is in place
    Exists,  // an entry of that name was there first; it is untouched
    Failed,  // anything else
};

// Creates a new, empty file of a name of its own in the directory of path
// (everything up to its last "\", "/" or ":"); temp (TempPathBytes) receives
// its path. A file that a killed run left there is swept away by the system.
bool MakeTempFileBeside(LPCSTR path, LPSTR temp);

// Renames temp to destination without ever replacing a file. Unless the
// result is Placed, temp stays where it is.
PlaceResult PlaceFile(LPCSTR temp, LPCSTR destination);

// The whole file at source copied to destination. Nothing is left behind
// unless the result is Placed.
PlaceResult CopyIntoPlace(LPCSTR source, LPCSTR destination);

// A scalable font resource for fontFile (found through currentPath while it
// is made) written under a temporary name beside resource; temp
// (TempPathBytes) receives that name. False, with nothing left, when it
// cannot be made.
bool MakeResourceBeside(LPCSTR resource, LPSTR temp, LPCSTR fontFile, LPCSTR currentPath);

#endif
