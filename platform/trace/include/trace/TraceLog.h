// The platform's call trace: platform modules record their calls here while a
// test has switched the trace on.
#ifndef GLYVANT_PLATFORM_TRACE_LOG_H
#define GLYVANT_PLATFORM_TRACE_LOG_H

#include <platform_ext.h>

#include <initializer_list>
#include <string>

namespace platform::trace {

// A number of a trace entry, an argument or the result; a handle gives its value.
struct TraceNumber {
    long value;
    TraceNumber(long number) : value(number) {}
    template <class Kind>
    TraceNumber(WinHandle<Kind> handle) : value(HandleValue(handle)) {}
};

bool Enabled();
void Record(const char* call, std::initializer_list<TraceNumber> args, const std::string& text,
            TraceNumber result);

}  // namespace platform::trace

#endif
