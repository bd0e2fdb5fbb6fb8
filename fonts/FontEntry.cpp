#include "fonts/FontEntry.h"

#include "fonts/FontRegistration.h"
#include "fonts/ReadFontNames.h"
#include "fonts/RegisteredResources.h"
#include "support/DosEnvironment.h"
#include "support/DosPath.h"
#include "support/DosServices.h"
#include "support/FormatText.h"
#include "support/PathStrings.h"

#include <cstring>
#include <optional>

namespace {

// Preview resources are named "~GPREV" and two hex digits, ".FOT": a pattern
// of their own, so that files a run left behind when it was killed can be
// found and removed, and a preview never takes the name of another file.
constexpr UINT PreviewNames = 256;

void PreviewName(LPCSTR dir, UINT index, LPSTR out) {
    FormatText(out, "%s~GPREV%02X.FOT", dir, index % PreviewNames);
}

// The directory previews go to: "TEMP" made whole, or where it is not set,
// is no usable path or names no existing directory, the Windows directory.
// Ends in "\".
void PreviewDirectory(LPSTR dir) {
    char value[FontEntry::BufferBytes];
    if (!GetDosEnvironmentValue("TEMP", value, sizeof value) ||
        !NormalizeDosPath(value, nullptr, dir, FontEntry::BufferBytes - 1) || !DosIsDirectory(dir)) {
        char windows[FontEntry::BufferBytes] = "";
        GetWindowsDirectory(windows, sizeof windows);
        if (!NormalizeDosPath(windows, nullptr, dir, FontEntry::BufferBytes - 1)) dir[0] = '\0';
    }
    AddBackslash(dir);
}

}  // namespace

FontEntry::FontEntry()
    : tempDir(new char[BufferBytes]()),
      fotPath(new char[BufferBytes]()),
      fullName(new char[BufferBytes]()) {
    PreviewDirectory(tempDir.get());
}

FontEntry::~FontEntry() { Release(); }

LPCSTR FontEntry::Select(LPCSTR path) {
    Release();
    std::strcpy(fotPath.get(), tempDir.get());
    if (ReadFontNames(path, fullName.get(), nullptr) == 0) return DisplayName();
    if (IsFontRegistered(fullName.get())) {
        installed = 1;
    } else {
        previewLoaded = MakePreview(path) ? 1 : 0;
    }
    return DisplayName();
}

// The resource is written straight under the first free preview name from
// nextPreview on: the system makes a resource file whole under a name of its
// own and puts it in place only where no file is, so a file that holds a
// name already, whoever made it, stays as it is.
bool FontEntry::MakePreview(LPCSTR path) {
    bool made = false;
    for (UINT tried = 0; tried < PreviewNames && !made; ++tried) {
        PreviewName(tempDir.get(), nextPreview, fotPath.get());
        nextPreview = WORD((nextPreview + 1) % PreviewNames);
        made = CreateScalableFontResource(0, fotPath.get(), path, "") != FALSE;
        if (!made && !DosPathExists(fotPath.get())) return false;  // refused for another reason
    }
    if (!made) return false;
    if (AddFontResource(fotPath.get()) > 0) return true;
    DosDeleteFile(fotPath.get());  // made here, refused by the system
    return false;
}

bool FontEntry::PreviewInstalled(LPCSTR path) {
    if (installed && !previewLoaded) previewLoaded = MakePreview(path) ? 1 : 0;
    return previewLoaded != 0;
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

// WIN.INI is read only when a preview file is there: most starts find none.
void FontEntry::RemoveStalePreviews() {
    char dir[BufferBytes];
    PreviewDirectory(dir);
    std::optional<RegisteredResources> registered;
    for (UINT index = 0; index < PreviewNames; ++index) {
        char path[BufferBytes];
        PreviewName(dir, index, path);
        if (!DosPathExists(path)) continue;
        if (!registered) registered.emplace();
        if (!registered->Names(path)) DosDeleteFile(path);
    }
}
