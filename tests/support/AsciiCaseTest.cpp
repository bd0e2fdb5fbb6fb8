// The program's ASCII case: the same fold as the platform's, byte by byte,
// and the in-place forms for the program's text buffers.
#include "support/AsciiCase.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/helpers/AsciiCaseCases.h"

namespace {

TEST(AsciiCase, FoldsEachByteAsThePlatformDoes) {
    for (const asciicase::Case& c : asciicase::kCases) {
        EXPECT_EQ(AsciiUpper(c.byte), c.upper) << c.byte;
        EXPECT_EQ(AsciiLower(c.byte), c.lower) << c.byte;
        EXPECT_EQ(AsciiUpper(static_cast<char>(c.byte)), static_cast<char>(c.upper)) << c.byte;
        EXPECT_EQ(AsciiLower(static_cast<char>(c.byte)), static_cast<char>(c.lower)) << c.byte;
    }
}

TEST(AsciiCase, InPlaceFormsChangeTheWholeTextWhereItLies) {
    std::string bytes, upper, lower;
    for (const asciicase::Case& c : asciicase::kCases) {
        bytes += static_cast<char>(c.byte);
        upper += static_cast<char>(c.upper);
        lower += static_cast<char>(c.lower);
    }
    std::string text = bytes;
    EXPECT_EQ(AsciiUpperInPlace(&text[0]), &text[0]);
    EXPECT_EQ(text, upper);
    text = bytes;
    EXPECT_EQ(AsciiLowerInPlace(&text[0]), &text[0]);
    EXPECT_EQ(text, lower);
    // Nothing past the terminator is touched.
    char cut[] = "ab\0cd";
    AsciiUpperInPlace(cut);
    EXPECT_EQ(std::string(cut, sizeof cut - 1), std::string("AB\0cd", 5));
}

}  // namespace
