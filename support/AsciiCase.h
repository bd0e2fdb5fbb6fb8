// Case of the ASCII letters only, as DOS folds names: bytes beyond 127 and
// every other character stay as they are, whatever the C library's locale.
// The names and their meaning are those of the platform's own case helpers,
// so that one rule reads the same on both sides of the Windows API.
#ifndef GLYVANT_SUPPORT_ASCII_CASE_H
#define GLYVANT_SUPPORT_ASCII_CASE_H

// For a byte read as a value (0 to 255) and for a char.
constexpr int AsciiUpper(int c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }
constexpr int AsciiLower(int c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }
constexpr char AsciiUpper(char c) { return static_cast<char>(AsciiUpper(static_cast<int>(c))); }
constexpr char AsciiLower(char c) { return static_cast<char>(AsciiLower(static_cast<int>(c))); }

// A NUL-terminated text changed where it lies; each returns text.
inline char* AsciiUpperInPlace(char* text) {
    for (char* c = text; *c; ++c) *c = AsciiUpper(*c);
    return text;
}
inline char* AsciiLowerInPlace(char* text) {
    for (char* c = text; *c; ++c) *c = AsciiLower(*c);
    return text;
}

#endif
