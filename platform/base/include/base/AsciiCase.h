// ASCII case for the names the platform compares and stores (classes,
// resources, help ids, mnemonics, DOS names, face names): only A-Z and a-z
// change, whatever the host's locale says (std::toupper and std::tolower
// follow it). Latin-1 letters keep their case.
#ifndef GLYVANT_PLATFORM_BASE_ASCII_CASE_H
#define GLYVANT_PLATFORM_BASE_ASCII_CASE_H

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

constexpr int AsciiUpper(int c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }
constexpr int AsciiLower(int c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }
constexpr char AsciiUpper(char c) { return static_cast<char>(AsciiUpper(static_cast<int>(c))); }
constexpr char AsciiLower(char c) { return static_cast<char>(AsciiLower(static_cast<int>(c))); }

inline std::string AsciiUpper(std::string s) {
    for (char& c : s) c = AsciiUpper(c);
    return s;
}
inline std::string AsciiLower(std::string s) {
    for (char& c : s) c = AsciiLower(c);
    return s;
}

// Negative, 0 or positive as a sorts before, with or after b, comparing the
// bytes in lower case; a prefix sorts first.
constexpr int CompareIgnoringCase(std::string_view a, std::string_view b) {
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        int ca = AsciiLower(static_cast<unsigned char>(a[i]));
        int cb = AsciiLower(static_cast<unsigned char>(b[i]));
        if (ca != cb) return ca - cb;
    }
    return static_cast<int>(a.size()) - static_cast<int>(b.size());
}

constexpr bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CompareIgnoringCase(a, b) == 0;
}

}  // namespace platform

#endif
