// Small in-place operations on 8-bit, NUL-terminated path strings.
#ifndef GLYVANT_SUPPORT_PATH_STRINGS_H
#define GLYVANT_SUPPORT_PATH_STRINGS_H

#include <cstddef>

// The last character; NUL for an empty string.
char LastChar(const char* text);
// Appends one character; returns text.
char* AppendChar(char* text, char c);
// Appends "\" unless the string ends in ":" or "\" ('' becomes '\'); returns text.
char* AddBackslash(char* text);
// Removes a final "\" unless it is the whole string or follows ":", so 'C:\'
// and '\' stay whole; returns text.
char* StripBackslash(char* text);
// Removes the last character, if any; returns text.
char* DropLastChar(char* text);
// The same for a buffer of bytes: appends only when the result fits whole,
// and says whether it did. A text that fills its buffer is left unchanged.
bool AppendIfRoom(char* text, size_t bytes, const char* tail);
bool AddBackslashIfRoom(char* text, size_t bytes);
// The string is given and not empty.
bool HasText(const char* text);

#endif
