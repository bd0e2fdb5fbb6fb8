// Looking up one variable of the task's DOS environment block.
#ifndef GLYVANT_SUPPORT_DOS_ENVIRONMENT_H
#define GLYVANT_SUPPORT_DOS_ENVIRONMENT_H

#include <windows.h>

// Copies the value of the variable `name` (matched ignoring case, as DOS
// stores names in upper case) into buffer, which holds size bytes. True when
// the variable is set, not empty, and its value fits with its NUL; otherwise
// false with buffer empty, so a value that would have to be cut is never used.
bool GetDosEnvironmentValue(LPCSTR name, LPSTR buffer, UINT size);

#endif
