// The call trace as tests read it: the entries of one call or one family of
// calls, in order, and a table they must match one for one.
#ifndef GLYVANT_TESTS_TRACED_CALLS_H
#define GLYVANT_TESTS_TRACED_CALLS_H

#include <platform_ext.h>

#include <string>
#include <string_view>
#include <vector>

namespace testhelp {

// The entries whose call is name.
std::vector<platform::TraceEntry> TracedCalls(std::string_view name);
// The entries whose call holds part ("Profile", "FontResource": a family).
std::vector<platform::TraceEntry> TracedCallsHolding(std::string_view part);
// The texts of the entries whose call is name.
std::vector<std::string> TracedTexts(std::string_view name);

// One row of an expected table: the call, its text and its result.
struct TracedCall {
    std::string call;
    std::string text;
    long result;
};
// Expects calls to be the table's rows, as many and in their order.
void ExpectTracedCalls(const std::vector<platform::TraceEntry>& calls, const std::vector<TracedCall>& expected);

}  // namespace testhelp

#endif
