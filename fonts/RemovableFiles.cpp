#include "fonts/RemovableFiles.h"

#include "fonts/FontRegistration.h"
#include "fonts/InstalledFonts.h"
#include "fonts/SamePath.h"
#include "support/DosPath.h"

#include <cstring>
#include <vector>

namespace {

constexpr int KeyListBytes = 64 * 1024 + 2;

// Two paths name one file when their normal forms agree, or, where either
// has none, when they are spelt alike.
bool SameFile(const std::string& a, LPCSTR b) {
    char wholeA[DosPathMax + 1], wholeB[DosPathMax + 1];
    if (NormalizeDosPath(a.c_str(), nullptr, wholeA, sizeof wholeA) &&
        NormalizeDosPath(b, nullptr, wholeB, sizeof wholeB))
        return std::strcmp(wholeA, wholeB) == 0;
    return SamePath(a.c_str(), b);
}

}  // namespace

bool ResourceUsedByOthers(LPCSTR fotPath, LPCSTR exceptKey) {
    std::vector<char> keys(KeyListBytes);
    GetProfileString(FontsSection, nullptr, "", keys.data(), KeyListBytes);
    for (LPCSTR key = keys.data(); *key != '\0'; key += std::strlen(key) + 1) {
        if (SamePath(key, exceptKey)) continue;
        char value[FontRegistrationBytes] = "";
        GetProfileString(FontsSection, key, "", value, FontRegistrationBytes);
        if (value[0] != '\0' && SameFile(ResourceOfValue(value), fotPath)) return true;
    }
    return false;
}

bool FontFileUsedByOthers(LPCSTR fontPath, LPCSTR exceptKey) {
    for (const InstalledFont& font : ReadInstalledFonts())
        if (!SamePath(font.key.c_str(), exceptKey) && !font.fontFile.empty() && SameFile(font.fontFile, fontPath))
            return true;
    return false;
}

bool InsideADrive(LPCSTR path) {
    char whole[DosPathMax + 1];
    return NormalizeDosPath(path, nullptr, whole, sizeof whole) && GetDriveType(whole[0] - 'a') != 0;
}
