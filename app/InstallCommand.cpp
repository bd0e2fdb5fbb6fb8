// The Install command: the selected font's scalable font resource made in
// the target directory, the file copied there first when asked, and the font
// registered in WIN.INI's "fonts" section. A refused or failed install leaves
// nothing behind, and a file of another font is never touched.
#include "app/BrowserWindow.h"
#include "fonts/FontRegistration.h"
#include "fonts/InstallJournal.h"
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
    AsciiUpperInPlace(shown);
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

namespace {

bool IsRefusal(FontResourceResult result) {
    return result == FontResourceResult::FileInTheWay || result == FontResourceResult::NameRegistered;
}

}  // namespace

// Returns 1 when the font was installed and registered; otherwise it has
// said why in a message box. Whatever can refuse the install without
// changing anything is asked first, while the font is still on show: a
// refusal leaves the display as it was.
BOOL BrowserWindow::InstallFont(LPCSTR path) {
    // The name, kept: the release below empties the entry.
    LPCSTR shown = fontEntry.DisplayName();
    char name[FontRegistrationBytes];
    if (shown != nullptr) {
        std::strncpy(name, shown, sizeof name - 1);
        name[sizeof name - 1] = '\0';
    }
    // The target directory in normal form, with its final "\".
    char target[FontResourcePathBytes];
    const bool targetOk = NormalizeDosPath(targetPath, nullptr, target, sizeof target);
    // A name WIN.INI cannot hold as a key is refused before anything changes.
    if (shown == nullptr || !CanRegisterFont(name) || !targetOk) {
        ShowError(CouldNotInstall);
        return 0;
    }
    AddBackslash(target);
    // One install at a time across processes, recorded before it makes a file.
    InstallJournal journal;
    if (!journal.Held()) {
        ShowError(CouldNotInstall);
        return 0;
    }
    const bool copy = SendMessage(copyCheck.GetHandle(), BM_GETCHECK, 0, 0) == 1;
    char resource[FontResourcePathBytes];
    FontResourceMade made;
    auto refuse = [&](FontResourceResult why) {
        char text[FontResourcePathBytes + 64];
        RefusalText(why, made.obstacle, text);
        ShowError(text);
        return BOOL(0);
    };
    FontResourceResult result = CheckFontResource(path, std::strcpy(resource, target), copy, made);
    if (IsRefusal(result)) return refuse(result);
    // The entry that will complete it, for the record.
    char key[FontRegistrationBytes];
    char value[FontResourcePathBytes];
    journal.Expect(FontRegistrationKey(name, key), FontRegistrationValue(std::strcpy(value, resource)));
    // The preview goes; the resource is made in the target directory, whole.
    ShowFont(nullptr);
    if (result == FontResourceResult::Made)
        result = MakeFontResource(path, std::strcpy(resource, target), copy, made, &journal);
    if (IsRefusal(result)) return refuse(result);  // another process got there in between
    // Registered, or everything made for it is taken back.
    if (result != FontResourceResult::Made || !RegisterFont(name, resource)) {
        TakeBackFontResource(made);
        journal.Finish();
        ShowError(CouldNotInstall);
        return 0;
    }
    journal.Finish();
    // Shown again, now as installed.
    ShowFont(path);
    return 1;
}
