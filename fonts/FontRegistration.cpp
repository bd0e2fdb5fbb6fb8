#include "fonts/FontRegistration.h"

#include "fonts/IsSystemDir.h"
#include "support/AsciiCase.h"
#include "support/PathStrings.h"

#include <cstring>

namespace {

constexpr char KeySuffix[] = " (TrueType)";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

bool IsProfileKey(LPCSTR key) {
    size_t first = 0;
    size_t end = std::strlen(key);
    while (first < end && IsBlank(key[first])) ++first;
    while (end > first && IsBlank(key[end - 1])) --end;
    if (first == end || key[first] == '[' || key[first] == ';') return false;
    for (size_t i = first; i < end; ++i)
        if (key[i] == '=' || key[i] == '\r' || key[i] == '\n') return false;
    return true;
}

bool CanRegisterFont(LPCSTR fullName) {
    char key[FontRegistrationBytes];
    return IsProfileKey(FontRegistrationKey(fullName, key));
}

LPSTR FontRegistrationKey(LPCSTR fullName, LPSTR key) {
    constexpr size_t nameRoom = FontRegistrationBytes - sizeof KeySuffix;
    size_t length = std::strlen(fullName);
    if (length > nameRoom) length = nameRoom;
    std::memcpy(key, fullName, length);
    std::strcpy(key + length, KeySuffix);
    return key;
}

LPSTR FontRegistrationValue(LPSTR resourcePath) {
    AsciiUpperInPlace(resourcePath);
    if (!IsSystemDir(resourcePath)) return resourcePath;
    LPSTR name = resourcePath;
    for (LPSTR c = resourcePath; *c != '\0'; ++c) {
        if (*c == '\\' || *c == '/') name = c + 1;
    }
    return name;
}

bool IsFontRegistered(LPCSTR fullName) {
    char key[FontRegistrationBytes];
    char value[FontRegistrationBytes];
    GetProfileString(FontsSection, FontRegistrationKey(fullName, key), "", value,
                     FontRegistrationBytes);
    return HasText(value);
}

bool RegisterFont(LPCSTR fullName, LPSTR resourcePath) {
    char key[FontRegistrationBytes];
    LPCSTR value = FontRegistrationValue(resourcePath);
    return WriteProfileString(FontsSection, FontRegistrationKey(fullName, key), value) != FALSE;
}
