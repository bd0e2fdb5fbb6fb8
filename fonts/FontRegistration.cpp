#include "fonts/FontRegistration.h"

#include "fonts/IsSystemDir.h"
#include "support/PathStrings.h"

#include <cstring>

namespace {

constexpr char KeySuffix[] = " (TrueType)";

}  // namespace

LPSTR FontRegistrationKey(LPCSTR fullName, LPSTR key) {
    constexpr size_t nameRoom = FontRegistrationBytes - sizeof KeySuffix;
    size_t length = std::strlen(fullName);
    if (length > nameRoom) length = nameRoom;
    std::memcpy(key, fullName, length);
    std::strcpy(key + length, KeySuffix);
    return key;
}

LPSTR FontRegistrationValue(LPSTR resourcePath) {
    for (LPSTR c = resourcePath; *c != '\0'; ++c) {
        if (*c >= 'a' && *c <= 'z') *c = char(*c - 'a' + 'A');
    }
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
