// Three DOS services through the system's DOS call interface: the current
// drive, a drive's current directory, deleting a file. Failures are false.
#ifndef GLYVANT_SUPPORT_DOS_SERVICES_H
#define GLYVANT_SUPPORT_DOS_SERVICES_H

#include <windows.h>

// The default drive: 1 = A:, 2 = B:, ...
WORD DosGetDrive();
// buffer (65 bytes) receives "\" and the drive's current directory without
// drive letter: '\' for the root, '\FONTS\NEW' otherwise. drive 0 is the
// default drive, 1 = A:, ... On failure only the leading "\" is certain.
bool DosGetCurDir(LPSTR buffer, WORD drive);
// True when the file was deleted.
bool DosDeleteFile(LPCSTR path);

#endif
