// The platform's call trace: platform modules record their calls here while a
// test has switched the trace on.
#ifndef GLYVANT_PLATFORM_TRACE_LOG_H
#define GLYVANT_PLATFORM_TRACE_LOG_H

#include <platform_ext.h>

#include <initializer_list>
#include <string>

namespace platform::trace {

bool Enabled();
void Record(const char* call, std::initializer_list<long> args, const std::string& text, long result);

}  // namespace platform::trace

#endif
