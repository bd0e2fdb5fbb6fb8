// The one normal form of a DOS path that the program keeps, shows and writes:
// absolute with its drive ("c:\fonts\new"), "\" between components, "." and
// ".." resolved (".." at a root stays there), no final "\" but at a root,
// ASCII letters in lower case, every component a valid 8.3 name.
#ifndef GLYVANT_SUPPORT_DOS_PATH_H
#define GLYVANT_SUPPORT_DOS_PATH_H

#include <windows.h>

#include <string>

// DOS takes paths of at most 79 characters.
constexpr UINT DosPathMax = 79;

// Why a text has no normal form, so that its refusal can say so.
struct DosPathFault {
    enum Kind {
        None,
        Blank,          // nothing but blanks
        NotADosName,    // name: a component that is no 8.3 name of characters DOS accepts
        Wildcard,       // name: a component with * or ?, a pattern and not a name
        DriveNotReady,  // its drive has no current directory to start from
        TooLong,        // longer than DOS keeps, once made whole
    };
    Kind kind = None;
    std::string name;  // the component as typed
};

// Writes the normal form of path to out (outBytes, at most DosPathMax + 1 are
// used). A relative path, or one without a drive, is completed with base (a
// path in normal form) where base is given and on the same drive, otherwise
// with that drive's current directory. Blanks around the text are ignored.
// False, with out empty, when the text is blank, holds a wildcard or a
// character DOS refuses in a name, has a component that is no 8.3 name,
// needs the current directory of a drive that is not ready, or is longer
// than DosPathMax. Where fault is given it tells which (the first bad
// component, from the left, before any length).
bool NormalizeDosPath(LPCSTR path, LPCSTR base, LPSTR out, UINT outBytes, DosPathFault* fault = nullptr);

// DOS keeps directories of at most 64 characters after the drive ("\fonts"),
// so that a file in them still fits DosPathMax.
constexpr UINT DosDirectoryMax = 64;

// NormalizeDosPath for a directory: also false when the normal form is longer
// than DOS keeps a directory (DosDirectoryMax after the drive), a TooLong
// fault.
bool NormalizeDosDirectory(LPCSTR path, LPCSTR base, LPSTR out, UINT outBytes,
                           DosPathFault* fault = nullptr);

// The first component of text (after a drive) that is no 8.3 name of
// characters DOS accepts even with * and ? taken as wildcards: a pattern such
// as "*.ttf" passes, "toolongname" and "a|b" do not. "." and ".." pass.
bool FindNonDosName(LPCSTR text, std::string& name);

// Whether a normal path is a drive's root ("c:\").
bool IsDosRoot(LPCSTR normalPath);

#endif
