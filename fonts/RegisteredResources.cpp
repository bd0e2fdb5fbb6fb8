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

}  // namespace

RegisteredResources::RegisteredResources() {
    std::vector<char> keys(KeyListBytes);
    GetProfileString(FontsSection, nullptr, "", keys.data(), KeyListBytes);
    for (LPCSTR key = keys.data(); *key != '\0'; key += std::strlen(key) + 1) {
        char value[FontRegistrationBytes];
        GetProfileString(FontsSection, key, "", value, FontRegistrationBytes);
        char whole[DosPathMax + 1];
        if (value[0] == '\0') continue;
        if (IsBareName(value)) {
            bareNames.emplace_back(value);
            continue;
        }
        paths.emplace_back(value);
        if (NormalizeDosPath(value, nullptr, whole, sizeof whole))
            wholePaths.emplace(whole);
        else
            unnormalised.emplace_back(value);
    }
}

// Paths that can both be made whole are compared so; any other pair as spelt.
bool RegisteredResources::Names(LPCSTR path) const {
    if (!bareNames.empty() && IsSystemDir(path)) {
        for (const std::string& name : bareNames)
            if (SamePath(name.c_str(), FileNameOf(path))) return true;
    }
    char whole[DosPathMax + 1];
    if (!NormalizeDosPath(path, nullptr, whole, sizeof whole)) {
        for (const std::string& value : paths)
            if (SamePath(value.c_str(), path)) return true;
        return false;
    }
    if (wholePaths.count(whole) != 0) return true;
    for (const std::string& value : unnormalised)
        if (SamePath(value.c_str(), path)) return true;
    return false;
}
