#include "fonts/FontEntry.h"

#include "fonts/FontRegistration.h"
#include "fonts/MakeFontResource.h"
#include "fonts/ReadFontNames.h"
#include "support/DosEnvironment.h"
#include "support/DosServices.h"
#include "support/PathStrings.h"

#include <cstring>

namespace {

// A TEMP value is used only when it still fits its buffer after AddBackslash.
bool UsableTempDir(LPCSTR dir) {
    size_t length = std::strlen(dir);
    char last = LastChar(dir);
    return length + (last == '\\' || last == ':' ? 0 : 1) < FontEntry::BufferBytes;
}

}  // namespace

FontEntry::FontEntry()
    : tempDir(new char[BufferBytes]()),
      fotPath(new char[BufferBytes]()),
      fullName(new char[BufferBytes]()) {
    if (!GetDosEnvironmentValue("TEMP", tempDir.get(), BufferBytes) ||
        !UsableTempDir(tempDir.get())) {
        if (GetWindowsDirectory(tempDir.get(), BufferBytes) >= BufferBytes - 1) {
            tempDir[0] = '\0';
        }
    }
    AddBackslash(tempDir.get());
}

FontEntry::~FontEntry() { Release(); }

LPCSTR FontEntry::Select(LPCSTR path) {
    Release();
    std::strcpy(fotPath.get(), tempDir.get());
    if (ReadFontNames(path, fullName.get(), nullptr) == 0) return DisplayName();
    if (IsFontRegistered(fullName.get())) {
        installed = 1;
    } else {
        previewLoaded = MakeFontResource(path, fotPath.get(), false) ? 1 : 0;
    }
    return DisplayName();
}

void FontEntry::Release() {
    if (previewLoaded) {
        RemoveFontResource(fotPath.get());
        DosDeleteFile(fotPath.get());
        SendMessage(HWND_BROADCAST, WM_FONTCHANGE, 0, 0);
        previewLoaded = 0;
    }
    installed = 0;
}

LPCSTR FontEntry::DisplayName() const {
    return (previewLoaded || installed) ? fullName.get() : nullptr;
}
