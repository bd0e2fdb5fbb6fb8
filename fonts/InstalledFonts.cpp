#include "fonts/InstalledFonts.h"

#include "fonts/FontRegistration.h"
#include "fonts/FontResourceFile.h"
#include "support/AsciiCase.h"
#include "support/DosServices.h"
#include "support/PathStrings.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr char Suffix[] = " (TrueType)";
constexpr size_t SuffixLength = sizeof Suffix - 1;
// The key list of a profile section fits the 64 KiB a profile may hold.
constexpr int KeyListBytes = 64 * 1024 + 2;

using DirectoryCall = UINT(WINAPI*)(LPSTR, UINT);
// Where a resource registered by bare name is looked for, in order.
const DirectoryCall BareNamePlaces[] = {GetWindowsDirectory, GetSystemDirectory};

std::string InDirectory(DirectoryCall directory, const std::string& name) {
    char dir[256] = "";
    directory(dir, sizeof dir);
    AddBackslash(dir);
    return dir + name;
}

bool EndsWithSuffix(const std::string& key) {
    return key.size() > SuffixLength && key.compare(key.size() - SuffixLength, SuffixLength, Suffix) == 0;
}

std::string Lower(std::string text) {
    for (char& c : text) c = AsciiLower(c);
    return text;
}

InstalledFont ReadEntry(const std::string& key, const std::string& value) {
    InstalledFont font;
    font.key = key;
    font.name = key.substr(0, key.size() - SuffixLength);
    font.value = value;
    font.resource = ResourceOfValue(value);
    FontResourceFile contents;
    if (ReadFontResourceFile(font.resource.c_str(), contents))
        font.fontFile = FontFileOfResource(font.resource.c_str(), contents);
    // Shown and compared as DOS spells it.
    for (char& ch : font.fontFile) ch = AsciiUpper(ch);
    font.missing = font.fontFile.empty() || !DosPathExists(font.fontFile.c_str());
    return font;
}

}  // namespace

std::string InstalledFont::Shown() const { return missing ? name + " (missing)" : name; }

std::string ResourceOfValue(const std::string& value) {
    if (value.find_first_of(":\\/") != std::string::npos) return value;
    for (DirectoryCall directory : BareNamePlaces) {
        std::string path = InDirectory(directory, value);
        if (DosPathExists(path.c_str())) return path;
    }
    return InDirectory(GetSystemDirectory, value);
}

std::vector<InstalledFont> ReadInstalledFonts() {
    std::vector<char> keys(KeyListBytes);
    GetProfileString(FontsSection, nullptr, "", keys.data(), KeyListBytes);
    std::vector<InstalledFont> fonts;
    for (LPCSTR key = keys.data(); *key != '\0'; key += std::strlen(key) + 1) {
        char value[FontRegistrationBytes] = "";
        GetProfileString(FontsSection, key, "", value, FontRegistrationBytes);
        if (value[0] != '\0' && EndsWithSuffix(key)) fonts.push_back(ReadEntry(key, value));
    }
    std::stable_sort(fonts.begin(), fonts.end(), [](const InstalledFont& a, const InstalledFont& b) {
        return Lower(a.name) < Lower(b.name);
    });
    return fonts;
}
