// The Remove command: the Remove Font box, the removal, and a message for
// anything that did not go as asked. The list is read again afterwards.
#include "panel/FontsWindow.h"
#include "panel/RemoveFontDialog.h"

#include <string>

namespace {

// Why a file stayed, in the words of its message; %s is its path.
struct KeptWords {
    KeptFile::Why why;
    const char* text;
};
const KeptWords KeptMessages[] = {
    {KeptFile::InUse, "%s was not deleted: another installed font uses it."},
    {KeptFile::OutsideDrives, "%s was not deleted: it is on no drive."},
    {KeptFile::NotKnown, "The font file was not deleted: the font's resource is missing, so its file is not known."},
    {KeptFile::OtherKind, "%s was not deleted: it is not a TrueType font file (.TTF)."},
    {KeptFile::Gone, "%s was not deleted: it is not there any more."},
    {KeptFile::NotDeleted, "Could not delete %s: the file or its folder is read-only."},
};

std::string Filled(const char* text, const std::string& path) {
    std::string filled = text;
    const size_t at = filled.find("%s");
    if (at != std::string::npos) filled.replace(at, 2, path);
    return filled;
}

}  // namespace

void FontsWindow::ReportKept(const KeptFile& kept) {
    for (const KeptWords& words : KeptMessages)
        if (words.why == kept.why) ShowMessage(Filled(words.text, kept.path).c_str());
}

void FontsWindow::RemoveSelected() {
    const LRESULT at = SendMessage(fontList.GetHandle(), LB_GETCURSEL, 0, 0);
    if (at < 0 || at >= static_cast<LRESULT>(fonts.size())) return;
    const InstalledFont font = fonts[at];
    RemoveFontDialog box;
    box.fontName = font.name;
    box.parent = handle;
    if (!box.Execute()) {
        ShowMessage("Could not open the Remove Font box.");
        return;
    }
    if (!box.yes) return;
    // The sample's font goes first: the font leaves the table.
    samplePane.font = 0;
    sampleFont.Delete();
    const RemoveOutcome outcome = RemoveFont(font, box.deleteFile);
    switch (outcome.result) {
    case RemoveOutcome::Removed:
        for (const KeptFile& kept : outcome.kept) ReportKept(kept);
        break;
    case RemoveOutcome::Busy:
        ShowMessage("Another program is installing or removing a font. Try again in a moment.");
        break;
    case RemoveOutcome::NotInstalled:
        ShowMessage(Filled("%s is no longer installed.", font.name).c_str());
        break;
    case RemoveOutcome::Failed:
        ShowMessage(Filled("Could not remove %s: WIN.INI could not be written. Nothing was changed.", font.name).c_str());
        break;
    }
    FillList(static_cast<int>(at));
}
