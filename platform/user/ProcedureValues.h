// Window procedures as 32-bit procedure values: what GWL_WNDPROC reads and
// writes, the way Windows 3.1 handed out far addresses.
#ifndef GLYVANT_PLATFORM_USER_PROCEDURE_VALUES_H
#define GLYVANT_PLATFORM_USER_PROCEDURE_VALUES_H

#include <windows.h>

namespace platform::user {

// The value of a procedure, the same every time; 0 for null.
LONG ProcedureValue(WNDPROC procedure);
// The procedure behind a value, or behind a pointer that is really a value
// cast to WNDPROC; the pointer itself otherwise. Null for unknown values.
WNDPROC ProcedureFromValue(LONG value);
WNDPROC ResolveProcedure(WNDPROC pointerOrValue);

}  // namespace platform::user

#endif
