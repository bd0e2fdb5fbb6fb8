// Which files of a registered font a removal may delete: never one that
// another WIN.INI entry still uses, nor one outside the drives.
#ifndef GLYVANT_FONTS_REMOVABLE_FILES_H
#define GLYVANT_FONTS_REMOVABLE_FILES_H

#include <windows.h>

#include <string>

// Whether an entry of the "fonts" section other than exceptKey registers the
// resource at fotPath.
bool ResourceUsedByOthers(LPCSTR fotPath, LPCSTR exceptKey);
// Whether the resource of a TrueType entry other than exceptKey names the
// font file at fontPath.
bool FontFileUsedByOthers(LPCSTR fontPath, LPCSTR exceptKey);
// Whether path is a whole DOS path on a drive that exists.
bool InsideADrive(LPCSTR path);

#endif
