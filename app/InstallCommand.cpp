// The Install command: the selected font's scalable font resource made in
// the target directory, the file copied there first when asked, and the font
// registered in WIN.INI's "fonts" section.
#include "app/BrowserWindow.h"
#include "fonts/IsSystemDir.h"
#include "fonts/MakeFontResource.h"
#include "support/PathStrings.h"

#include <cstring>

namespace {

// Upper case of the ASCII letters a to z only.
void UpperAscii(char* text) {
    for (; *text; ++text)
        if (*text >= 'a' && *text <= 'z') *text = static_cast<char>(*text - 'a' + 'A');
}

}  // namespace

void BrowserWindow::ShowError(LPCSTR message) {
    MessageBox(handle, message, "Glyvant Error", MB_ICONHAND | MB_OK);
}

void BrowserWindow::InstallSelected() {
    if (!TakePendingPath()) return;
    if (SendMessage(fileList.GetHandle(), LB_GETCURSEL, 0, 0) < 0) return;
    if (fontEntry.installed) {
        ShowError("Font already installed");
        return;
    }
    if (!InstallFont(filePath)) ShowError("Could not install font");
}

BOOL BrowserWindow::InstallFont(LPCSTR path) {
    // 1. The name stays readable after the release below.
    LPCSTR name = fontEntry.DisplayName();
    if (name == nullptr) return 0;
    char key[PathBytes];
    std::strncpy(key, name, PathBytes - 1);
    key[PathBytes - 1] = 0;
    // 2. The preview goes.
    ShowFont(nullptr);
    // 3. The target directory; the .FOT file's name starts after the backslash.
    char resource[FontResourcePathBytes];
    std::strncpy(resource, targetPath, sizeof resource - 2);
    resource[sizeof resource - 2] = 0;
    AddBackslash(resource);
    const size_t nameStart = std::strlen(resource);
    // 4, 5.
    const bool copy = SendMessage(copyCheck.GetHandle(), BM_GETCHECK, 0, 0) == 1;
    if (!MakeFontResource(path, resource, copy)) return 0;
    // 6, 7. The value: the bare name in the Windows directories, else the path.
    UpperAscii(resource);
    LPCSTR value = IsSystemDir(resource) ? resource + nameStart : resource;
    // 8, 9. The key: the full name and " (TrueType)".
    static const char suffix[] = " (TrueType)";
    key[PathBytes - sizeof suffix] = 0;
    std::strcat(key, suffix);
    if (!WriteProfileString("fonts", key, value)) return 0;
    // 10, 11.
    ShowFont(path);
    return 1;
}
