#include "dos/DosName.h"

#include <cstring>

namespace platform::dos {
namespace {

constexpr size_t kStemMax = 8;
constexpr size_t kExtMax = 3;
constexpr size_t kAliasStemMax = 6;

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

bool IsDosNameChar(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u <= ' ' || u >= 0x7F) return false;
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    return std::strchr("!#$%&'()-@^_`{}~", c) != nullptr;
}

bool ToDosName(const std::string& component, std::string& upper) {
    size_t dot = component.find('.');
    size_t stemLength = dot == std::string::npos ? component.size() : dot;
    size_t extLength = dot == std::string::npos ? 0 : component.size() - dot - 1;
    if (stemLength == 0 || stemLength > kStemMax || extLength > kExtMax) return false;
    if (dot != std::string::npos && extLength == 0) return false;  // "NAME." is not a stored name
    upper.clear();
    for (size_t i = 0; i < component.size(); ++i) {
        if (i == dot) {
            upper += '.';
            continue;
        }
        if (!IsDosNameChar(component[i])) return false;  // a second dot lands here too
        upper += Upper(component[i]);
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
