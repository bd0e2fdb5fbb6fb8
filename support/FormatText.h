// The library's own text formatter: "%c", "%s", "%u", "%x" and "%X" with
// width, zero fill, left justification ("-") and the long flag ("l"). There
// is no signed conversion. Nothing bounds the output: callers size the
// destination.
#ifndef GLYVANT_SUPPORT_FORMAT_TEXT_H
#define GLYVANT_SUPPORT_FORMAT_TEXT_H

#include <cstdarg>

#include <windows.h>

// Arguments as C++ varargs pass them: a 16-bit value ("%c", "%u", "%x", "%X")
// as unsigned int, of which the low 16 bits count; with "l" a 32-bit value as
// unsigned long (pass a DWORD or unsigned long), of which the low 32 bits
// count. Returns destination.
LPSTR FormatTextV(LPSTR destination, LPCSTR format, va_list arguments);
LPSTR FormatText(LPSTR destination, LPCSTR format, ...);

#endif
