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

}  // namespace
