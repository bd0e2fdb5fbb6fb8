// The platform's ASCII case: A-Z and a-z fold, nothing else does, whatever
// the locale; comparisons order by the lower-case bytes, a prefix first.
#include <gtest/gtest.h>

#include "base/AsciiCase.h"
#include "tests/helpers/AsciiCaseCases.h"

namespace {

using platform::AsciiLower;
using platform::AsciiUpper;
using platform::CompareIgnoringCase;
using platform::EqualsIgnoringCase;

TEST(AsciiCase, FoldsEachByteAsTheProgramDoes) {
    for (const asciicase::Case& c : asciicase::kCases) {
        EXPECT_EQ(AsciiUpper(c.byte), c.upper) << c.byte;
        EXPECT_EQ(AsciiLower(c.byte), c.lower) << c.byte;
        EXPECT_EQ(AsciiUpper(static_cast<char>(c.byte)), static_cast<char>(c.upper)) << c.byte;
        EXPECT_EQ(AsciiLower(static_cast<char>(c.byte)), static_cast<char>(c.lower)) << c.byte;
    }
}

TEST(AsciiCase, OnlyAsciiLettersFold) {
    EXPECT_EQ(AsciiUpper(std::string("fonts\\dejavu~1.ttf")), "FONTS\\DEJAVU~1.TTF");
    EXPECT_EQ(AsciiLower(std::string("[-C-] @Z[")), "[-c-] @z[");
    // Latin-1 letters (\xE9 is e acute, \xC9 its capital) keep their case.
    EXPECT_EQ(AsciiUpper(std::string("caf\xE9")), "CAF\xE9");
    EXPECT_EQ(AsciiLower(std::string("CAF\xC9")), "caf\xC9");
    EXPECT_EQ(AsciiUpper(0xE9), 0xE9);
    EXPECT_EQ(AsciiUpper(static_cast<char>(0xE9)), static_cast<char>(0xE9));
}

TEST(AsciiCase, ComparesWithoutRegardToCase) {
    struct Case {
        const char* a;
        const char* b;
        int sign;  // of CompareIgnoringCase(a, b)
    };
    const Case cases[] = {
        {"Button", "BUTTON", 0},
        {"", "", 0},
        {"Helv", "helvetica", -1},       // a prefix sorts first
        {"_x", "Zx", -1},                // by the lower-case bytes: '_' before 'z'
        {"caf\xE9", "CAF\xC9", 1},       // Latin-1 letters are not folded
        {"b", "A", 1},
    };
    for (const Case& c : cases) {
        const int got = CompareIgnoringCase(c.a, c.b);
        EXPECT_EQ((got > 0) - (got < 0), c.sign) << c.a << " / " << c.b;
        EXPECT_EQ(EqualsIgnoringCase(c.a, c.b), c.sign == 0) << c.a << " / " << c.b;
    }
}

}  // namespace
