// DOS services through the system's DOS call interface: the current drive, a
// drive's current directory, whether a directory or any entry exists, deleting, renaming
// and creating a file under a name of its own, flushing a file to the disk and
// locking a region of it. Failures are false.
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
// True when path names an existing directory (a drive's root included).
bool DosIsDirectory(LPCSTR path);
// True when path names an existing entry: a file or a directory.
bool DosPathExists(LPCSTR path);

// Bytes DosCreateTempFile appends to the directory: an 8.3 name and its NUL.
constexpr UINT DosTempNameBytes = 13;
// Creates a new, empty file under a name no other file has in the directory
// held by dir (a path ending in "\"), whose buffer must hold
// DosTempNameBytes more: the name is appended there. Returns the file's
// handle, open for reading and writing; HFILE_ERROR when none was made.
HFILE DosCreateTempFile(LPSTR dir, WORD attributes);
// Renames a file, or moves it into another directory of its drive. An
// existing file of the new name is never replaced: DOS refuses with access
// denied. error, when given, receives DOS's error code (0 on success).
bool DosRenameFile(LPCSTR from, LPCSTR to, WORD* error = nullptr);

// Flushes the open file's bytes to the disk (DOS's Commit File), so that
// they are there before the file is renamed into place.
BOOL DosCommitFile(HFILE file);
// Locks length bytes of the open file from offset against every other handle
// and process (beyond the end of the file too); FALSE at once when any of
// them holds a lock on any of those bytes, or this handle holds one there.
BOOL DosLockRegion(HFILE file, DWORD offset, DWORD length);
// Releases a lock taken with exactly this offset and length; FALSE for a
// region this handle does not hold. A handle's locks also go with its close.
BOOL DosUnlockRegion(HFILE file, DWORD offset, DWORD length);

#endif
