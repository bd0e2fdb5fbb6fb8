#include "support/DosEnvironment.h"

#include "support/AsciiCase.h"

#include <cstring>

namespace {

// The value part of one "NAME=value" string when its name is `name`, else null.
LPCSTR ValueOf(LPCSTR entry, LPCSTR name) {
    while (*name != '\0' && AsciiUpper(*entry) == AsciiUpper(*name)) {
        ++entry;
        ++name;
    }
    return (*name == '\0' && *entry == '=') ? entry + 1 : nullptr;
}

}  // namespace

bool GetDosEnvironmentValue(LPCSTR name, LPSTR buffer, UINT size) {
    if (buffer == nullptr || size == 0) return false;
    buffer[0] = '\0';
    LPCSTR entry = GetDOSEnvironment();
    if (entry == nullptr || name == nullptr || *name == '\0') return false;
    // The block is a run of NUL-terminated strings ended by an empty one.
    for (; *entry != '\0'; entry += std::strlen(entry) + 1) {
        LPCSTR value = ValueOf(entry, name);
        if (value == nullptr) continue;
        size_t length = std::strlen(value);
        if (length == 0 || length >= size) return false;
        std::memcpy(buffer, value, length + 1);
        return true;
    }
    return false;
}
