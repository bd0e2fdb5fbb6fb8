#include "files/TempNames.h"

#include <unistd.h>

namespace platform {
namespace {

constexpr std::string_view kSuffix = ".tmp";

std::string FolderOf(const std::string& host) {
    size_t slash = host.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : host.substr(0, slash);
}

// A positive decimal number without sign or leading zero, as the writer
// prints it.
bool Number(std::string_view digits, unsigned long long& value) {
    if (digits.empty() || digits.size() > 19 || digits[0] == '0') return false;
    value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// DOS function 5Ah's naming: "~g", six hex digits of the pid, a dot, three
// of a counter (either case: the DOS view may show it upper case).
bool IsDosTempName(std::string_view name, pid_t& maker) {
    if (name.size() != 12 || name[0] != '~' || (name[1] != 'g' && name[1] != 'G') || name[8] != '.') return false;
    unsigned pid = 0;
    for (size_t i = 2; i < 12; ++i) {
        if (i == 8) continue;
        int digit = HexDigit(name[i]);
        if (digit < 0) return false;
        if (i < 8) pid = pid * 16 + static_cast<unsigned>(digit);
    }
    maker = static_cast<pid_t>(pid);
    return maker > 0;
}

// ".<name>.<pid>-<counter>.tmp", the name not empty; read from the end, as
// the name may hold dots of its own.
bool IsDotTempName(std::string_view fileName, pid_t& maker) {
    if (fileName.size() < kSuffix.size() || fileName[0] != '.') return false;
    if (fileName.substr(fileName.size() - kSuffix.size()) != kSuffix) return false;
    fileName.remove_suffix(kSuffix.size());
    size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos || dot < 2) return false;
    std::string_view mark = fileName.substr(dot + 1);
    size_t dash = mark.find('-');
    unsigned long long pid = 0, count = 0;
    if (dash == std::string_view::npos || !Number(mark.substr(0, dash), pid) || !Number(mark.substr(dash + 1), count))
        return false;
    maker = static_cast<pid_t>(pid);
    return static_cast<unsigned long long>(maker) == pid && maker > 0;
}

}  // namespace

std::string TempNameFor(const std::string& hostTarget) {
    static unsigned long counter = 0;
    std::string folder = FolderOf(hostTarget);
    std::string name = hostTarget.substr(hostTarget.rfind('/') + 1);
    return (folder == "/" ? "" : folder) + "/." + name + "." + std::to_string(getpid()) + "-" +
           std::to_string(++counter) + std::string(kSuffix);
}

bool IsPlatformTempName(std::string_view fileName, pid_t& maker) {
    return IsDotTempName(fileName, maker) || IsDosTempName(fileName, maker);
}

}  // namespace platform
