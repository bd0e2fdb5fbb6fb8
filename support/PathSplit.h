// Splitting DOS 8.3 paths into drive, directory, name and extension, and
// joining such parts. "\" and "/" both separate directories.
#ifndef GLYVANT_SUPPORT_PATH_SPLIT_H
#define GLYVANT_SUPPORT_PATH_SPLIT_H

#include <windows.h>

// The parts SplitPath found, combined by or.
enum PathFlags : UINT {
    PathWildcards = 1,  // "*" or "?" in the name or the extension
    PathExtension = 2,
    PathName = 4,
    PathDirectory = 8,
    PathDrive = 16,
};

// Longest part each SplitPath buffer receives; buffers need one byte more.
enum PathLimits : UINT {
    PathDriveMax = 2,       // letter and colon
    PathDirectoryMax = 65,  // with its leading and trailing separators
    PathNameMax = 8,
    PathExtensionMax = 4,   // with its dot
};

// Splits path; each given buffer (null: not wanted) receives its part, cut to
// its limit. Returns the PathFlags of the parts present.
UINT SplitPath(LPCSTR path, LPSTR drive, LPSTR directory, LPSTR name, LPSTR extension);

// Joins the given parts (null or empty: left out) into destination: "X:",
// the directory with a final "\", the name, and the extension with its dot.
void MergePath(LPSTR destination, LPCSTR drive, LPCSTR directory, LPCSTR name, LPCSTR extension);

#endif
