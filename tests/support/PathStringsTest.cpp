#include "support/PathStrings.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using Edit = char* (*)(char*);

struct EditCase {
    Edit edit;
    const char* before;
    const char* after;
};

const EditCase kEditCases[] = {
    {AddBackslash, "C:", "C:"},
    {AddBackslash, "C:\\FONTS\\", "C:\\FONTS\\"},
    {AddBackslash, "C:\\FONTS", "C:\\FONTS\\"},
    {AddBackslash, "", "\\"},
    {AddBackslash, "A/B", "A/B\\"},  // only a backslash counts as the final one
    {StripBackslash, "\\", "\\"},
    {StripBackslash, "A:\\", "A:\\"},
    {StripBackslash, "C:\\FONTS\\", "C:\\FONTS"},
    {StripBackslash, "C:\\FONTS", "C:\\FONTS"},
    {StripBackslash, "X\\", "X"},
    {StripBackslash, "", ""},
    {StripBackslash, "C:\\FONTS\\\\", "C:\\FONTS\\"},  // one backslash at a time
    {DropLastChar, "abc", "ab"},
    {DropLastChar, "a", ""},
    {DropLastChar, "", ""},
};

TEST(PathStrings, EditsInPlace) {
    for (const EditCase& c : kEditCases) {
        char text[32];
        std::strcpy(text, c.before);
        EXPECT_EQ(c.edit(text), text);
        EXPECT_STREQ(text, c.after) << "from '" << c.before << "'";
    }
}

TEST(PathStrings, LastCharAppendCharHasText) {
    EXPECT_EQ(LastChar("C:\\"), '\\');
    EXPECT_EQ(LastChar(""), '\0');
    char text[8] = "ab";
    EXPECT_EQ(AppendChar(text, 'c'), text);
    EXPECT_STREQ(text, "abc");
    EXPECT_TRUE(HasText("x"));
    EXPECT_FALSE(HasText(""));
    EXPECT_FALSE(HasText(nullptr));
}

struct BoundedCase {
    const char* before;
    size_t bytes;       // of the buffer
    const char* tail;   // null: AddBackslashIfRoom
    bool fits;
    const char* after;
};

const BoundedCase kBoundedCases[] = {
    {"c:\\fonts", 15, "\\*.ttf", true, "c:\\fonts\\*.ttf"},  // 14 characters and the NUL
    {"c:\\fonts", 14, "\\*.ttf", false, "c:\\fonts"},       // one byte short for the NUL
    {"abc", 4, "", true, "abc"},
    {"abc", 4, "d", false, "abc"},                // the buffer is full
    {"abcd", 4, "e", false, "abcd"},              // fuller than its buffer: no room below zero
    {"", 1, "x", false, ""},
    {"c:\\fonts", 10, nullptr, true, "c:\\fonts\\"},
    {"c:\\fonts", 9, nullptr, false, "c:\\fonts"},
    {"c:\\", 4, nullptr, true, "c:\\"},         // already ends in one
    {"c:", 3, nullptr, true, "c:"},
    {"", 2, nullptr, true, "\\"},
};

TEST(PathStrings, BoundedAppendsFitWholeOrLeaveTheText) {
    for (const BoundedCase& c : kBoundedCases) {
        char buffer[64];
        std::memset(buffer, '#', sizeof buffer);
        std::strcpy(buffer, c.before);
        bool fits = c.tail ? AppendIfRoom(buffer, c.bytes, c.tail) : AddBackslashIfRoom(buffer, c.bytes);
        EXPECT_EQ(fits, c.fits) << c.before << " + " << (c.tail ? c.tail : "\\") << " in " << c.bytes;
        EXPECT_STREQ(buffer, c.after) << c.before;
        if (std::strlen(c.before) < c.bytes) {
            EXPECT_EQ(buffer[c.bytes], '#') << "nothing written past the buffer";
        }
    }
}

}  // namespace
