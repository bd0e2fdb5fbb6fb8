#include "dos/DosName.h"

#include <array>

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
std::string ValidPart(const std::string& text, size_t max) {
    std::string part;
    for (char c : text) {
        if (part.size() == max) break;
        if (IsDosNameChar(c)) part += Upper(c);
    }
    return part;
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

void AliasParts(const std::string& hostName, std::string& stem, std::string& ext) {
    size_t start = hostName.find_first_not_of('.');
    std::string name = start == std::string::npos ? std::string() : hostName.substr(start);
    size_t dot = name.rfind('.');
    stem = ValidPart(name.substr(0, dot), kAliasStemMax);
    ext = dot == std::string::npos ? std::string() : ValidPart(name.substr(dot + 1), kExtMax);
}

std::string AliasName(const std::string& stem, const std::string& ext, int n) {
    std::string tail = "~" + std::to_string(n);
    std::string name = stem.substr(0, kStemMax - tail.size()) + tail;
    return ext.empty() ? name : name + "." + ext;
}

}  // namespace platform::dos
