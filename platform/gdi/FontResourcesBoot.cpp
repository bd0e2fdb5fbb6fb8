// The fonts WIN.INI registers, added when the font table is first used, as
// Windows added them at boot.
#include <windows.h>

#include <string>
#include <vector>

#include "gdi/FontResources.h"

namespace platform::gdi {
namespace {

constexpr int kKeyListBytes = 64 * 1024;  // a whole profile's worth of key names
constexpr int kValueBytes = 256;

bool NamesFotFile(const std::string& value) {
    if (value.size() < 4) return false;
    std::string ext = value.substr(value.size() - 4);
    for (char& c : ext) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    return ext == ".FOT";
}

bool IsBareName(const std::string& name) {
    return name.find_first_of(":\\/") == std::string::npos;
}

}  // namespace

void AddRegisteredFonts() {
    std::vector<char> keys(kKeyListBytes + 2);  // zeros past the list end it in any case
    GetProfileString("fonts", nullptr, "", keys.data(), kKeyListBytes);
    char system[kValueBytes];
    UINT systemLength = GetSystemDirectory(system, sizeof system);
    std::string systemDir(system, systemLength < sizeof system ? systemLength : 0);
    // The list is NUL-separated and ends with an empty name.
    for (const char* key = keys.data(); *key; key += std::string(key).size() + 1) {
        char value[kValueBytes];
        GetProfileString("fonts", key, "", value, sizeof value);
        std::string path = value;
        if (!NamesFotFile(path)) continue;  // .FON bitmap fonts and the like
        if (IsBareName(path)) path = systemDir + "\\" + path;
        AddResourceFile(path);  // a missing or damaged file is skipped
    }
}

}  // namespace platform::gdi
