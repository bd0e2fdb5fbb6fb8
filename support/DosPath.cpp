#include "support/DosPath.h"

#include "support/AsciiCase.h"
#include "support/DosServices.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr char kRefused[] = "\"*+,:;<=>?[]|";  // besides the separators and control bytes

bool IsSeparator(char c) { return c == '\\' || c == '/'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// One component: a name of one to eight characters and an optional
// extension of at most three after one dot, of characters DOS accepts.
bool IsDosName(const std::string& name) {
    size_t dot = name.find('.');
    size_t stem = dot == std::string::npos ? name.size() : dot;
    size_t extension = dot == std::string::npos ? 0 : name.size() - dot - 1;
    if (stem == 0 || stem > 8 || extension > 3) return false;
    if (dot != std::string::npos && name.find('.', dot + 1) != std::string::npos) return false;
    for (char c : name) {
        unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || c == ' ' || (c != '.' && std::strchr(kRefused, c) != nullptr)) return false;
    }
    return true;
}

// Splits text at "\" and "/" and applies its components to the stack:
// "." stays, ".." climbs (never above the root). False on an invalid name.
bool Walk(const std::string& text, std::vector<std::string>& stack) {
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = start;
        while (end < text.size() && !IsSeparator(text[end])) ++end;
        std::string part = text.substr(start, end - start);
        if (part == "..") {
            if (!stack.empty()) stack.pop_back();
        } else if (!part.empty() && part != ".") {
            if (!IsDosName(part)) return false;
            stack.push_back(part);
        }
        start = end + 1;
    }
    return true;
}

// The directory a drive-relative text starts from, without drive: base's
// where base lies on that drive, else the drive's current directory.
bool StartDirectory(char drive, LPCSTR base, std::string& directory) {
    if (base != nullptr && AsciiLower(base[0]) == drive && base[1] == ':') {
        directory = base + 2;
        return true;
    }
    char current[80];
    if (!DosGetCurDir(current, WORD(drive - 'a' + 1))) return false;
    directory = current;
    return true;
}

std::string Trimmed(LPCSTR text) {
    std::string s = text;
    size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

bool NormalizeDosPath(LPCSTR path, LPCSTR base, LPSTR out, UINT outBytes) {
    if (outBytes > 0) out[0] = '\0';
    std::string text = Trimmed(path);
    if (text.empty()) return false;

    // The drive: the one named, else base's, else the current one.
    char drive;
    if (text.size() >= 2 && IsLetter(text[0]) && text[1] == ':') {
        drive = AsciiLower(text[0]);
        text.erase(0, 2);
    } else if (base != nullptr && IsLetter(base[0]) && base[1] == ':') {
        drive = AsciiLower(base[0]);
    } else {
        drive = char('a' + DosGetDrive() - 1);
    }

    // A text not starting at the root continues the start directory.
    std::vector<std::string> stack;
    if (text.empty() || !IsSeparator(text[0])) {
        std::string start;
        if (!StartDirectory(drive, base, start) || !Walk(start, stack)) return false;
    }
    if (!Walk(text, stack)) return false;

    std::string result(1, drive);
    result += ":\\";
    for (size_t i = 0; i < stack.size(); ++i) {
        if (i != 0) result += '\\';
        for (char c : stack[i]) result += AsciiLower(c);
    }
    if (result.size() > DosPathMax || result.size() + 1 > outBytes) return false;
    std::memcpy(out, result.c_str(), result.size() + 1);
    return true;
}

bool NormalizeDosDirectory(LPCSTR path, LPCSTR base, LPSTR out, UINT outBytes) {
    if (!NormalizeDosPath(path, base, out, outBytes)) return false;
    if (std::strlen(out) - 2 <= DosDirectoryMax) return true;  // after "x:"
    out[0] = '\0';
    return false;
}

bool IsDosRoot(LPCSTR normalPath) {
    return normalPath[0] != '\0' && normalPath[1] == ':' && normalPath[2] == '\\' && normalPath[3] == '\0';
}
