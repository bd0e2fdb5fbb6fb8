// The fonts WIN.INI registers, added when the font table is first used, as
// Windows added them at boot.
#include <windows.h>

#include <string>
#include <vector>

#include "base/AsciiCase.h"
#include "dos/DosMachine.h"
#include "FontResources.h"
#include "kernel/ProfileCache.h"

namespace platform::gdi {
namespace {

constexpr int kValueBytes = 256;

bool NamesFotFile(const std::string& value) {
    if (value.size() < 4) return false;
    return AsciiUpper(value.substr(value.size() - 4)) == ".FOT";
}

bool IsBareName(const std::string& name) {
    return name.find_first_of(":\\/") == std::string::npos;
}

using DirectoryCall = UINT(WINAPI*)(LPSTR, UINT);

// Where Windows looked for a font registered by bare name, in order.
const DirectoryCall kBareNamePlaces[] = {GetWindowsDirectory, GetSystemDirectory};

bool IsFile(const std::string& dosPath) {
    dos::Resolved file = dos::Resolve(dosPath, dos::Need::Existing);
    return file.error == 0 && file.kind == dos::Kind::File;
}

// A registered path as it stands; a bare name in the first place that holds
// it (empty when none does).
std::string ResourcePath(const std::string& registered) {
    if (!IsBareName(registered)) return registered;
    for (DirectoryCall directory : kBareNamePlaces) {
        char dir[kValueBytes];
        UINT length = directory(dir, sizeof dir);
        if (length == 0 || length >= sizeof dir) continue;
        std::string path = std::string(dir, length) + "\\" + registered;
        if (IsFile(path)) return path;
    }
    return std::string();
}

}  // namespace

// The section is read in one look, each value cut as a 256-byte buffer of
// GetProfileString would cut it.
void AddRegisteredFonts() {
    for (auto& [key, whole] : kernel::ProfileEntries("WIN.INI", "fonts")) {
        std::string value = whole.substr(0, kValueBytes - 1);
        if (!NamesFotFile(value)) continue;  // .FON bitmap fonts and the like
        std::string path = ResourcePath(value);
        if (!path.empty()) AddResourceFile(path);  // a missing or damaged file is skipped
    }
}

}  // namespace platform::gdi
