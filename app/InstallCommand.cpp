// The Install command: the selected font's scalable font resource made in
// the target directory, the file copied there first when asked, and the font
// registered in WIN.INI's "fonts" section. A refused or failed install leaves
// nothing behind, and a file of another font is never touched.
#include "app/BrowserWindow.h"
#include "fonts/FontRegistration.h"
#include "fonts/MakeFontResource.h"
#include "support/AsciiCase.h"
#include "support/DosPath.h"
#include "support/FormatText.h"
#include "support/PathStrings.h"

#include <cstring>

namespace {

constexpr char CouldNotInstall[] = "Could not install font";

// The message of a refusal, naming the file in upper case.
void RefusalText(FontResourceResult why, LPCSTR file, LPSTR text) {
    char shown[FontResourcePathBytes];
    std::strcpy(shown, file);
    UpperAscii(shown);
    FormatText(text,
               why == FontResourceResult::NameRegistered
                   ? "Another installed font uses this file name: %s"
                   : "A file of this name is already in the target directory: %s",
               shown);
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
    InstallFont(filePath);
}

// Returns 1 when the font was installed and registered; otherwise it has
// said why in a message box.
BOOL BrowserWindow::InstallFont(LPCSTR path) {
    // The name, kept: the release below empties the entry.
    LPCSTR shown = fontEntry.DisplayName();
    char name[FontRegistrationBytes];
    if (shown != nullptr) {
        std::strncpy(name, shown, sizeof name - 1);
        name[sizeof name - 1] = '\0';
    }
    // A name WIN.INI cannot hold as a key is refused before anything changes.
    if (shown == nullptr || !CanRegisterFont(name)) {
        ShowError(CouldNotInstall);
        return 0;
    }
    // The preview goes.
    ShowFont(nullptr);

    // The resource is made in the target directory, made whole.
    char resource[FontResourcePathBytes];
    if (!NormalizeDosPath(targetPath, nullptr, resource, sizeof resource)) {
        ShowError(CouldNotInstall);
        return 0;
    }
    AddBackslash(resource);
    const bool copy = SendMessage(copyCheck.GetHandle(), BM_GETCHECK, 0, 0) == 1;
    FontResourceMade made;
    FontResourceResult result = MakeFontResource(path, resource, copy, made);
    if (result == FontResourceResult::FileInTheWay || result == FontResourceResult::NameRegistered) {
        char text[FontResourcePathBytes + 64];
        RefusalText(result, made.obstacle, text);
        ShowError(text);
        return 0;
    }
    // Registered, or everything made for it is taken back.
    if (result != FontResourceResult::Made || !RegisterFont(name, resource)) {
        TakeBackFontResource(made);
        ShowError(CouldNotInstall);
        return 0;
    }
    // Shown again, now as installed.
    ShowFont(path);
    return 1;
}
