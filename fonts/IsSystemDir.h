// Whether a path lies directly in the Windows directory or the System
// directory, where a font resource may name its font file by bare name.
#ifndef GLYVANT_FONTS_IS_SYSTEM_DIR_H
#define GLYVANT_FONTS_IS_SYSTEM_DIR_H

#include <windows.h>

// True when the drive and directory of path (as SplitPath gives them) equal,
// ignoring case, the Windows or the System directory. A path naming a
// directory must end in "\" for its last component to count: 'C:\WINDOWS'
// compares 'C:\' and is false.
bool IsSystemDir(LPCSTR path);

#endif
