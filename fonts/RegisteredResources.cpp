#include "fonts/RegisteredResources.h"

#include "fonts/FontRegistration.h"
#include "fonts/IsSystemDir.h"
#include "fonts/SamePath.h"
#include "support/DosPath.h"

#include <cstring>

namespace {

// The key list of a profile section fits the 64 KiB a profile may hold.
constexpr int KeyListBytes = 64 * 1024 + 2;

bool IsBareName(LPCSTR name) { return std::strpbrk(name, ":\\/") == nullptr; }

LPCSTR FileNameOf(LPCSTR path) {
    LPCSTR name = path;
    for (LPCSTR c = path; *c != '\0'; ++c)
        if (*c == '\\' || *c == '/' || *c == ':') name = c + 1;
    return name;
}

// Both texts name the same file once made whole; texts that cannot be made
// whole are compared as they are spelt.
bool SameFile(LPCSTR a, LPCSTR b) {
    char wholeA[DosPathMax + 1];
    char wholeB[DosPathMax + 1];
    if (NormalizeDosPath(a, nullptr, wholeA, sizeof wholeA) &&
        NormalizeDosPath(b, nullptr, wholeB, sizeof wholeB))
        return std::strcmp(wholeA, wholeB) == 0;
    return SamePath(a, b);
}

}  // namespace

RegisteredResources::RegisteredResources() {
    std::vector<char> keys(KeyListBytes);
    GetProfileString(FontsSection, nullptr, "", keys.data(), KeyListBytes);
    for (LPCSTR key = keys.data(); *key != '\0'; key += std::strlen(key) + 1) {
        char value[FontRegistrationBytes];
        GetProfileString(FontsSection, key, "", value, FontRegistrationBytes);
        if (value[0] != '\0') values.emplace_back(value);
    }
}

bool RegisteredResources::Names(LPCSTR path) const {
    for (const std::string& value : values) {
        LPCSTR text = value.c_str();
        if (IsBareName(text) ? IsSystemDir(path) && SamePath(text, FileNameOf(path)) : SameFile(text, path))
            return true;
    }
    return false;
}
