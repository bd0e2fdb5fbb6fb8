// The WIN.INI "fonts" entry that installs a TrueType font for good:
// key "<full name> (TrueType)", value the upper-case resource path, or only
// its file name when the resource lies in the Windows or System directory.
#ifndef GLYVANT_FONTS_FONT_REGISTRATION_H
#define GLYVANT_FONTS_FONT_REGISTRATION_H

#include <windows.h>

constexpr char FontsSection[] = "fonts";
// Bytes of the key and value buffers.
constexpr UINT FontRegistrationBytes = 256;

// key (FontRegistrationBytes) receives fullName and " (TrueType)"; a name too
// long to fit is cut so that the suffix always stays. Returns key.
LPSTR FontRegistrationKey(LPCSTR fullName, LPSTR key);

// Whether WIN.INI's profile code takes key as a key. It refuses one that is
// empty once blanks and tabs around it are trimmed, holds a line break or
// "=", or starts with "[" or ";": such a key could not be read back.
bool IsProfileKey(LPCSTR key);

// Whether a font of this full name can be registered: its key is one the
// profile code takes. Checked before any file of an install is made.
bool CanRegisterFont(LPCSTR fullName);

// Upper-cases resourcePath (ASCII letters only) in place and returns the
// registration value within it: the text after the last "\" when IsSystemDir
// holds for it, otherwise the whole path.
LPSTR FontRegistrationValue(LPSTR resourcePath);

// Whether WIN.INI registers a font of this full name: any non-empty value
// counts; the registered file is not examined.
bool IsFontRegistered(LPCSTR fullName);

// Writes the entry for fullName and the resource at resourcePath (which is
// upper-cased in place). True when WIN.INI was written.
bool RegisterFont(LPCSTR fullName, LPSTR resourcePath);

#endif
