#include "dos/DosName.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace platform::dos {
namespace {

constexpr size_t kStemMax = 8;
constexpr size_t kExtMax = 3;
constexpr size_t kAliasStemMax = 6;

// Letters, digits and the punctuation DOS allows, by byte value: every path
// component of every call is checked against it.
constexpr std::array<bool, 256> DosNameChars() {
    std::array<bool, 256> table{};
    for (int c = 'A'; c <= 'Z'; ++c) table[c] = table[c - 'A' + 'a'] = true;
    for (int c = '0'; c <= '9'; ++c) table[c] = true;
    for (const char* p = "!#$%&'()-@^_`{}~"; *p; ++p) table[static_cast<unsigned char>(*p)] = true;
    return table;
}
constexpr std::array<bool, 256> kDosNameChars = DosNameChars();

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Keeps the valid characters of text, upper case, at most max of them.
void ValidPart(std::string_view text, size_t max, std::string& part) {
    part.clear();
    for (char c : text) {
        if (part.size() == max) break;
        if (IsDosNameChar(c)) part += Upper(c);
    }
}

}  // namespace

bool IsDosNameChar(char c) { return kDosNameChars[static_cast<unsigned char>(c)]; }

bool ToDosName(std::string_view component, std::string& upper) {
    size_t dot = component.find('.');
    size_t stemLength = dot == std::string_view::npos ? component.size() : dot;
    size_t extLength = dot == std::string_view::npos ? 0 : component.size() - dot - 1;
    if (stemLength == 0 || stemLength > kStemMax || extLength > kExtMax) return false;
    if (dot != std::string_view::npos && extLength == 0) return false;  // "NAME." is not a stored name
    upper.resize(component.size());  // 12 characters at most: no allocation
    for (size_t i = 0; i < component.size(); ++i) {
        if (i == dot) {
            upper[i] = '.';
            continue;
        }
        if (!IsDosNameChar(component[i])) return false;  // a second dot lands here too
        upper[i] = Upper(component[i]);
    }
    return true;
}

// Every folder with many long names builds an alias for each of them, so
// neither function makes a temporary string: stem and ext fit the strings'
// own small buffers.
void AliasParts(const std::string& hostName, std::string& stem, std::string& ext) {
    std::string_view name(hostName);
    size_t start = name.find_first_not_of('.');
    name.remove_prefix(start == std::string_view::npos ? name.size() : start);
    size_t dot = name.rfind('.');
    ValidPart(name.substr(0, dot), kAliasStemMax, stem);
    if (dot == std::string_view::npos)
        ext.clear();
    else
        ValidPart(name.substr(dot + 1), kExtMax, ext);
}

std::string AliasName(const std::string& stem, const std::string& ext, int n) {
    char digits[12];
    size_t count = 0;
    for (unsigned v = static_cast<unsigned>(n); count == 0 || v != 0; v /= 10)
        digits[count++] = static_cast<char>('0' + v % 10);
    size_t tailLength = count + 1;  // "~" and the digits
    std::string name;
    name.reserve(kStemMax + 1 + kExtMax);
    name.append(stem, 0, kStemMax - std::min(kStemMax, tailLength));
    name += '~';
    while (count) name += digits[--count];
    if (!ext.empty()) {
        name += '.';
        name += ext;
    }
    return name;
}

}  // namespace platform::dos
