#include "fonts/RemoveFont.h"

#include "fonts/FontRegistration.h"
#include "fonts/InstallJournal.h"
#include "fonts/RemovableFiles.h"
#include "fonts/SamePath.h"
#include "support/DosServices.h"

#include <cstring>

namespace {

bool HasExtension(const std::string& path, const char* extension) {
    const size_t length = std::strlen(extension);
    return path.size() > length && SamePath(path.c_str() + path.size() - length, extension);
}

// Why the file may not be deleted; true when it may.
bool MayDelete(const std::string& path, const std::string& key, bool resource, KeptFile::Why& why) {
    if (path.empty()) {
        why = KeptFile::NotKnown;
        return false;
    }
    if (!InsideADrive(path.c_str())) {
        why = KeptFile::OutsideDrives;
        return false;
    }
    if (!HasExtension(path, resource ? ".FOT" : ".TTF")) {
        why = KeptFile::OtherKind;
        return false;
    }
    const bool used = resource ? ResourceUsedByOthers(path.c_str(), key.c_str())
                               : FontFileUsedByOthers(path.c_str(), key.c_str());
    if (used) {
        why = KeptFile::InUse;
        return false;
    }
    if (!DosPathExists(path.c_str())) {
        why = KeptFile::Gone;
        return false;
    }
    return true;
}

// The files to delete, the resource first; what stays is added to kept. A
// resource that is not there is no news: the entry was missing.
std::vector<std::string> FilesToDelete(const InstalledFont& font, bool deleteFontFile, std::vector<KeptFile>& kept) {
    std::vector<std::string> files;
    KeptFile::Why why;
    if (MayDelete(font.resource, font.key, true, why))
        files.push_back(font.resource);
    else if (why != KeptFile::Gone)
        kept.push_back({font.resource, why});
    if (!deleteFontFile) return files;
    if (MayDelete(font.fontFile, font.key, false, why))
        files.push_back(font.fontFile);
    else
        kept.push_back({font.fontFile, why});
    return files;
}

}  // namespace

RemoveOutcome RemoveFont(const InstalledFont& font, bool deleteFontFile) {
    RemoveOutcome outcome;
    // One install or removal at a time across processes.
    InstallJournal journal;
    if (!journal.Held()) {
        outcome.result = RemoveOutcome::Busy;
        return outcome;
    }
    char value[FontRegistrationBytes] = "";
    GetProfileString(FontsSection, font.key.c_str(), "", value, sizeof value);
    if (value[0] == '\0') {
        outcome.result = RemoveOutcome::NotInstalled;
        return outcome;
    }
    const std::vector<std::string> files = FilesToDelete(font, deleteFontFile, outcome.kept);
    journal.Expect(font.key.c_str(), value);
    if (!journal.BeginRemoval(files)) {
        outcome = RemoveOutcome{};
        return outcome;
    }
    const bool wasLoaded = RemoveFontResource(font.resource.c_str()) != 0;
    // The commit point: once the entry is gone, the removal is done.
    if (!WriteProfileString(FontsSection, font.key.c_str(), nullptr)) {
        if (wasLoaded) AddFontResource(font.resource.c_str());
        journal.Finish();
        outcome = RemoveOutcome{};
        return outcome;
    }
    for (const std::string& file : files)
        if (!DosDeleteFile(file.c_str()))
            outcome.kept.push_back({file, DosPathExists(file.c_str()) ? KeptFile::NotDeleted : KeptFile::Gone});
    journal.Finish();
    outcome.result = RemoveOutcome::Removed;
    SendMessage(HWND_BROADCAST, WM_FONTCHANGE, 0, 0);
    return outcome;
}
