#include "DosName.h"

#include "base/AsciiCase.h"

#include <algorithm>
#include <cstring>
#include <array>
#include <string_view>

namespace platform::dos {
namespace {

constexpr size_t kStemMax = 8;
constexpr size_t kExtMax = 3;
constexpr size_t kAliasStemMax = 6;

// Letters, digits and the punctuation DOS allows, by byte value, each as it
// stands in an 8.3 name (letters in upper case); 0 for every other byte.
// Every path component of every call is checked against it.
constexpr std::array<char, 256> DosNameChars() {
    std::array<char, 256> table{};
    for (int c = 'A'; c <= 'Z'; ++c) table[c] = table[AsciiLower(c)] = static_cast<char>(c);
    for (int c = '0'; c <= '9'; ++c) table[c] = static_cast<char>(c);
    for (const char* p = "!#$%&'()-@^_`{}~"; *p; ++p) table[static_cast<unsigned char>(*p)] = *p;
    return table;
}
constexpr std::array<char, 256> kDosNameChars = DosNameChars();

char DosChar(char c) { return kDosNameChars[static_cast<unsigned char>(c)]; }

// Checks component against the 8.3 rules in one pass and writes its upper
// case form to out (12 bytes at most); the length of the name, or 0.
size_t CheckDosName(std::string_view component, char* out) {
    size_t size = component.size();
    if (size == 0 || size > kStemMax + 1 + kExtMax) return 0;
    size_t dot = std::string_view::npos;
    for (size_t i = 0; i < size; ++i) {
        char c = DosChar(component[i]);
        if (c == 0 && component[i] == '.' && dot == std::string_view::npos) {
            c = '.';
            dot = i;
        }
        if (c == 0) return 0;  // a second dot lands here too
        out[i] = c;
    }
    size_t stemLength = dot == std::string_view::npos ? size : dot;
    size_t extLength = dot == std::string_view::npos ? 0 : size - dot - 1;
    if (stemLength > kStemMax || extLength > kExtMax) return 0;
    // "NAME." is not a stored name, nor ".EXT".
    if (stemLength == 0 || (dot != std::string_view::npos && extLength == 0)) return 0;
    return size;
}

// Keeps the valid characters of text, upper case, at most max of them.
void ValidPart(std::string_view text, size_t max, std::string& part) {
    char kept[kAliasStemMax];
    size_t size = 0;
    for (size_t i = 0; i < text.size() && size < max; ++i)
        if (char valid = DosChar(text[i])) kept[size++] = valid;
    part.assign(kept, size);
}

}  // namespace

bool IsDosNameChar(char c) { return DosChar(c) != 0; }

size_t ToDosName(std::string_view component, char* upper) { return CheckDosName(component, upper); }

bool ToDosName(std::string_view component, std::string& upper) {
    char name[kDosNameMax];
    size_t size = CheckDosName(component, name);
    if (size == 0) return false;
    upper.assign(name, size);  // 12 characters at most: no allocation
    return true;
}

bool IsDosName(std::string_view name) {
    char upper[kDosNameMax];
    return CheckDosName(name, upper) != 0 && name == std::string_view(upper, name.size());
}

// Every folder with many long names builds an alias for each of them, so
// neither function makes a temporary string: stem and ext fit the strings'
// own small buffers.
void AliasParts(std::string_view hostName, std::string& stem, std::string& ext) {
    std::string_view name = hostName;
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
    // The stem and number built in place: one string made, in its own small buffer.
    char name[kStemMax + 1 + sizeof digits];
    size_t size = std::min(stem.size(), kStemMax - std::min(kStemMax, tailLength));
    std::memcpy(name, stem.data(), size);
    name[size++] = '~';
    while (count) name[size++] = digits[--count];
    std::string alias(name, size);
    if (!ext.empty()) alias.append(1, '.').append(ext);
    return alias;
}

}  // namespace platform::dos
