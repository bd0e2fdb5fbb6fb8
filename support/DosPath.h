// The one normal form of a DOS path that the program keeps, shows and writes:
// absolute with its drive ("c:\fonts\new"), "\" between components, "." and
// ".." resolved (".." at a root stays there), no final "\" but at a root,
// ASCII letters in lower case, every component a valid 8.3 name.
#ifndef GLYVANT_SUPPORT_DOS_PATH_H
#define GLYVANT_SUPPORT_DOS_PATH_H

#include <windows.h>

// DOS takes paths of at most 79 characters.
constexpr UINT DosPathMax = 79;

// Writes the normal form of path to out (outBytes, at most DosPathMax + 1 are
// used). A relative path, or one without a drive, is completed with base (a
// path in normal form) where base is given and on the same drive, otherwise
// with that drive's current directory. Blanks around the text are ignored.
// False, with out empty, when the text is blank, holds a wildcard or a
// character DOS refuses in a name, has a component that is no 8.3 name,
// needs the current directory of a drive that is not ready, or is longer
// than DosPathMax.
bool NormalizeDosPath(LPCSTR path, LPCSTR base, LPSTR out, UINT outBytes);

// DOS keeps directories of at most 64 characters after the drive ("\fonts"),
// so that a file in them still fits DosPathMax.
constexpr UINT DosDirectoryMax = 64;

// NormalizeDosPath for a directory: also false when the normal form is longer
// than DOS keeps a directory (DosDirectoryMax after the drive).
bool NormalizeDosDirectory(LPCSTR path, LPCSTR base, LPSTR out, UINT outBytes);

// Whether a normal path is a drive's root ("c:\").
bool IsDosRoot(LPCSTR normalPath);

#endif
