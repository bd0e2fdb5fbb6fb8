// SetErrorMode: the task's SEM_ bits, consulted when a drive is not ready.
#include <windows.h>

#include "dos/CriticalError.h"
#include "trace/TraceLog.h"

UINT WINAPI SetErrorMode(UINT mode) {
    UINT previous = static_cast<UINT>(platform::dos::ExchangeErrorMode(mode));
    if (platform::trace::Enabled()) platform::trace::Record("SetErrorMode", {mode}, "", previous);
    return previous;
}
