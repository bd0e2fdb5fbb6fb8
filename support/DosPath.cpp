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
// extension of at most three after one dot, of characters DOS accepts; with
// wildcards, * and ? among them.
bool IsDosName(const std::string& name, bool wildcards) {
    size_t dot = name.find('.');
    size_t stem = dot == std::string::npos ? name.size() : dot;
    size_t extension = dot == std::string::npos ? 0 : name.size() - dot - 1;
    if (stem == 0 || stem > 8 || extension > 3) return false;
    if (dot != std::string::npos && name.find('.', dot + 1) != std::string::npos) return false;
    for (char c : name) {
        unsigned char u = static_cast<unsigned char>(c);
        if (wildcards && (c == '*' || c == '?')) continue;
        if (u < 0x20 || c == ' ' || (c != '.' && std::strchr(kRefused, c) != nullptr)) return false;
    }
    return true;
}

// The components of text between "\" and "/" separators, empty ones left out.
std::vector<std::string> Components(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = start;
        while (end < text.size() && !IsSeparator(text[end])) ++end;
        if (end > start) parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Applies the components of text to the stack: "." stays, ".." climbs (never
// above the root). False on an invalid name, which goes to bad.
bool Walk(const std::string& text, std::vector<std::string>& stack, std::string& bad) {
    for (const std::string& part : Components(text)) {
        if (part == "..") {
            if (!stack.empty()) stack.pop_back();
        } else if (part != ".") {
            if (!IsDosName(part, false)) {
                bad = part;
                return false;
            }
            stack.push_back(part);
        }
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

// Records why a text was refused, where the caller asked; always false.
bool Refuse(DosPathFault* fault, DosPathFault::Kind kind, const std::string& name = "") {
    if (fault == nullptr) return false;
    fault->kind = kind;
    fault->name = name;
    return false;
}

bool HasWildcard(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

// A component Walk refused: a pattern, or no name at all.
bool RefuseName(DosPathFault* fault, const std::string& name) {
    bool pattern = HasWildcard(name) && IsDosName(name, true);
    return Refuse(fault, pattern ? DosPathFault::Wildcard : DosPathFault::NotADosName, name);
}

}  // namespace

bool NormalizeDosPath(LPCSTR path, LPCSTR base, LPSTR out, UINT outBytes, DosPathFault* fault) {
    if (outBytes > 0) out[0] = '\0';
    if (fault != nullptr) *fault = DosPathFault();
    std::string text = Trimmed(path);
    if (text.empty()) return Refuse(fault, DosPathFault::Blank);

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

    // The text's own names are judged first, before a start directory is
    // needed; a text not starting at the root continues that directory.
    std::vector<std::string> stack;
    std::string bad;
    if (!Walk(text, stack, bad)) return RefuseName(fault, bad);
    stack.clear();
    if (text.empty() || !IsSeparator(text[0])) {
        std::string start;
        if (!StartDirectory(drive, base, start)) return Refuse(fault, DosPathFault::DriveNotReady);
        if (!Walk(start, stack, bad)) return RefuseName(fault, bad);
    }
    Walk(text, stack, bad);

    std::string result(1, drive);
    result += ":\\";
    for (size_t i = 0; i < stack.size(); ++i) {
        if (i != 0) result += '\\';
        for (char c : stack[i]) result += AsciiLower(c);
    }
    if (result.size() > DosPathMax || result.size() + 1 > outBytes)
        return Refuse(fault, DosPathFault::TooLong);
    std::memcpy(out, result.c_str(), result.size() + 1);
    return true;
}

bool NormalizeDosDirectory(LPCSTR path, LPCSTR base, LPSTR out, UINT outBytes, DosPathFault* fault) {
    if (!NormalizeDosPath(path, base, out, outBytes, fault)) return false;
    if (std::strlen(out) - 2 <= DosDirectoryMax) return true;  // after "x:"
    out[0] = '\0';
    return Refuse(fault, DosPathFault::TooLong);
}

bool FindNonDosName(LPCSTR text, std::string& name) {
    std::string rest = Trimmed(text);
    if (rest.size() >= 2 && IsLetter(rest[0]) && rest[1] == ':') rest.erase(0, 2);
    for (const std::string& part : Components(rest)) {
        if (part != "." && part != ".." && !IsDosName(part, true)) {
            name = part;
            return true;
        }
    }
    return false;
}

bool IsDosRoot(LPCSTR normalPath) {
    return normalPath[0] != '\0' && normalPath[1] == ':' && normalPath[2] == '\\' && normalPath[3] == '\0';
}
