#include "tests/helpers/TracedCalls.h"

#include <gtest/gtest.h>

namespace testhelp {

std::vector<platform::TraceEntry> TracedCalls(std::string_view name) {
    std::vector<platform::TraceEntry> calls;
    for (const platform::TraceEntry& e : platform::Trace())
        if (e.call == name) calls.push_back(e);
    return calls;
}

std::vector<platform::TraceEntry> TracedCallsHolding(std::string_view part) {
    std::vector<platform::TraceEntry> calls;
    for (const platform::TraceEntry& e : platform::Trace())
        if (e.call.find(part) != std::string::npos) calls.push_back(e);
    return calls;
}

std::vector<std::string> TracedTexts(std::string_view name) {
    std::vector<std::string> texts;
    for (const platform::TraceEntry& e : TracedCalls(name)) texts.push_back(e.text);
    return texts;
}

void ExpectTracedCalls(const std::vector<platform::TraceEntry>& calls, const std::vector<TracedCall>& expected) {
    ASSERT_EQ(calls.size(), expected.size());
    for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].call, expected[i].call);
        EXPECT_EQ(calls[i].text, expected[i].text);
        EXPECT_EQ(calls[i].result, expected[i].result) << expected[i].call;
    }
}

}  // namespace testhelp
