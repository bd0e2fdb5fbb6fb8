#include "support/FormatText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

using Call = std::function<void(char*)>;

struct FormatCase {
    const char* expected;
    Call call;
};

// Each case formats into a buffer filled with a sentinel, so that a byte
// written past the terminating NUL shows.
const FormatCase kFormatCases[] = {
    // Fields: width, zero fill, left justification, no cutting.
    {"002A", [](char* b) { FormatText(b, "%04X", 0x2A); }},
    {"7   |", [](char* b) { FormatText(b, "%-4u|", 7); }},
    {"abcd", [](char* b) { FormatText(b, "%3s", "abcd"); }},
    {"  ab|", [](char* b) { FormatText(b, "%4s|", "ab"); }},
    {"7000", [](char* b) { FormatText(b, "%-04u", 7); }},  // the fill in effect follows
    {"00000000000012", [](char* b) { FormatText(b, "%014u", 12); }},
    {"00ff", [](char* b) { FormatText(b, "%00004x", 255); }},  // zeros before a digit are fill
    {"  255", [](char* b) { FormatText(b, "%5u", 255); }},
    // Conversions.
    {"C:x", [](char* b) { FormatText(b, "%c:%s", 'C', "x"); }},
    {"[-a", [](char* b) { FormatText(b, "[-%c", 'a'); }},
    {"A:*.*", [](char* b) { FormatText(b, "%c:*.*", 'A'); }},
    {"||", [](char* b) { FormatText(b, "|%c|", 0); }},  // a NUL byte gives an empty text
    {"  |", [](char* b) { FormatText(b, "%2c|", 0); }},
    {"A", [](char* b) { FormatText(b, "%c", 0x3341); }},  // only the low byte
    {"[]", [](char* b) { FormatText(b, "[%s]", static_cast<const char*>(nullptr)); }},
    {"abcdef", [](char* b) { FormatText(b, "%s%s%s", "ab", "cd", "ef"); }},
    {"beef BEEF", [](char* b) { FormatText(b, "%x %X", 0xBEEF, 0xBEEF); }},
    {"65535", [](char* b) { FormatText(b, "%u", 65535); }},
    {"0", [](char* b) { FormatText(b, "%u", 0); }},
    {"QEV:000100AB0C0DFFFF",
     [](char* b) { FormatText(b, "QEV:%04X%04X%04X%04X", 1, 0xAB, 0xC0D, 0xFFFF); }},
    // The long flag takes a 32-bit value; without it only the low 16 bits
    // count (decided for C++ varargs, see FormatText.cpp).
    {"70000", [](char* b) { FormatText(b, "%lu", 70000ul); }},
    {"4464", [](char* b) { FormatText(b, "%u", 70000u); }},
    {"4294967295", [](char* b) { FormatText(b, "%lu", 0xFFFFFFFFul); }},
    {"deadbeef", [](char* b) { FormatText(b, "%lx", 0xDEADBEEFul); }},
    {"00DEADBEEF", [](char* b) { FormatText(b, "%010lX", 0xDEADBEEFul); }},
    {"beef", [](char* b) { FormatText(b, "%x", 0xDEADBEEFu); }},
    // Percent signs, unknown characters, the end of the format.
    {"%", [](char* b) { FormatText(b, "%%"); }},
    {"100%", [](char* b) { FormatText(b, "100%%"); }},
    {"%s", [](char* b) { FormatText(b, "%d%s", 5, "x"); }},  // the d is skipped
    {"   42", [](char* b) { FormatText(b, "%q5u", 42); }},   // so is any unknown character
    {"abc", [](char* b) { FormatText(b, "abc%0"); }},
    {"abc", [](char* b) { FormatText(b, "abc%"); }},
    {"abc", [](char* b) { FormatText(b, "abc%-l"); }},
    {"", [](char* b) { FormatText(b, ""); }},
    {"plain text", [](char* b) { FormatText(b, "plain text"); }},
};

TEST(FormatText, Cases) {
    for (const FormatCase& c : kFormatCases) {
        char buffer[64];
        std::memset(buffer, '#', sizeof buffer);
        c.call(buffer);
        size_t length = std::strlen(c.expected);
        EXPECT_STREQ(buffer, c.expected);
        EXPECT_EQ(buffer[length + 1], '#') << "wrote past the NUL for '" << c.expected << "'";
    }
}

LPSTR Forward(LPSTR destination, LPCSTR format, ...) {
    va_list arguments;
    va_start(arguments, format);
    FormatTextV(destination, format, arguments);
    va_end(arguments);
    return destination;
}

TEST(FormatText, ListFormReturnsDestination) {
    char buffer[32];
    EXPECT_EQ(Forward(buffer, "%c:%lu", 'D', 123456ul), buffer);
    EXPECT_STREQ(buffer, "D:123456");
    EXPECT_EQ(FormatText(buffer, "x"), buffer);
}

}  // namespace
