// Bytes and their ASCII upper and lower case, for the platform's case helpers
// and the program's: both must fold exactly A-Z and a-z, so that a name the
// program folds compares equal to the same name folded by the platform. The
// cases sit on the edges of the two letter ranges and beyond 127, where a
// locale's rule would fold Latin-1 letters too.
#ifndef GLYVANT_TESTS_HELPERS_ASCII_CASE_CASES_H
#define GLYVANT_TESTS_HELPERS_ASCII_CASE_CASES_H

namespace asciicase {

struct Case {
    int byte;  // 0 to 255
    int upper;
    int lower;
};

constexpr Case kCases[] = {
    {'a', 'A', 'a'}, {'z', 'Z', 'z'}, {'A', 'A', 'a'}, {'Z', 'Z', 'z'},
    {'m', 'M', 'm'},
    {'@', '@', '@'},    // just before A
    {'[', '[', '['},    // just after Z
    {'`', '`', '`'},    // just before a
    {'{', '{', '{'},    // just after z
    {'0', '0', '0'}, {'~', '~', '~'}, {'\\', '\\', '\\'},
    {0xE9, 0xE9, 0xE9},  // e acute in Latin-1
    {0xC9, 0xC9, 0xC9},  // its capital
    {0xFF, 0xFF, 0xFF}, {0x80, 0x80, 0x80},
    {0xC1, 0xC1, 0xC1},  // 'A' with the high bit set
    {0xE1, 0xE1, 0xE1},  // 'a' with the high bit set
};

}  // namespace asciicase

#endif
