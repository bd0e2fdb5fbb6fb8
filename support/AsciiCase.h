// Case of the ASCII letters only, as DOS folds names: bytes beyond 127 and
// every other character stay as they are, whatever the C library's locale.
#ifndef GLYVANT_SUPPORT_ASCII_CASE_H
#define GLYVANT_SUPPORT_ASCII_CASE_H

constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
constexpr char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

// In place; each returns text.
inline char* LowerAscii(char* text) {
    for (char* c = text; *c; ++c) *c = AsciiLower(*c);
    return text;
}
inline char* UpperAscii(char* text) {
    for (char* c = text; *c; ++c) *c = AsciiUpper(*c);
    return text;
}

#endif
