// Browsing: the source directory with its TrueType files, and the selected
// file's name, installed state and sample.
#include "app/BrowserWindow.h"
#include "app/SampleDrawable.h"
#include "fonts/SampleFace.h"
#include "graphics/PointSizeToHeight.h"
#include "support/DosPath.h"
#include "support/PathStrings.h"

#include <cstring>

void BrowserWindow::ShowSourcePath() {
    SetWindowText(sourceEdit.GetHandle(), sourcePath);
    SendMessage(sourceEdit.GetHandle(), EM_SETSEL, 0, MAKELONG(0, -1));
    // The directory's *.ttf files, the list at its top with nothing selected.
    // A pattern that would not fit its buffer lists nothing.
    char pattern[PathBytes] = "";
    if (!AppendIfRoom(pattern, sizeof pattern, sourcePath) ||
        !AddBackslashIfRoom(pattern, sizeof pattern) ||
        !AppendIfRoom(pattern, sizeof pattern, "*.ttf"))
        pattern[0] = '\0';
    HWND list = fileList.GetHandle();
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    if (pattern[0] != '\0') SendMessage(list, LB_DIR, 0, reinterpret_cast<LPARAM>(pattern));
    SendMessage(list, LB_SETCURSEL, 0, 0);
    SendMessage(list, LB_SETCURSEL, WPARAM(-1), 0);
    // A new directory shows no font.
    ShowFont(nullptr);
}

BOOL BrowserWindow::ShowFont(LPCSTR path) {
    sampleFont.Delete();
    fontEntry.Release();
    SetWindowText(installedText.GetHandle(), "");
    BOOL shown = path != nullptr && LoadSample(path);
    if (shown)
        ShowSampleName();
    else
        ClearSample();
    InvalidateRect(samplePane.GetHandle(), nullptr, TRUE);
    return shown;
}

bool BrowserWindow::LoadSample(LPCSTR path) {
    fontEntry.Select(path);
    bool own = CreateSampleFont() && DrawsFromFile(samplePane.GetHandle(), sampleFont.GetHandle(), path);
    // An installed font that the system draws from another file, or not at
    // all, is drawn from the file, as a font that is not installed is.
    if (!own && fontEntry.installed && fontEntry.PreviewInstalled(path))
        own = CreateSampleFont() && DrawsFromFile(samplePane.GetHandle(), sampleFont.GetHandle(), path);
    // Another face (a name the stock faces keep) is not shown, and neither
    // is a font that draws nothing of the sample.
    if (own && CanDrawSample(samplePane.GetHandle(), sampleFont.GetHandle(), sampleText.get())) return true;
    sampleFont.Delete();
    fontEntry.Release();
    return false;
}

bool BrowserWindow::CreateSampleFont() {
    LPCSTR name = fontEntry.DisplayName();
    return name != nullptr && sampleFont.Create(name, PointSizeToHeight(sampleSize, samplePane.GetHandle()), 0) != 0;
}

void BrowserWindow::ShowSampleName() {
    samplePane.font = sampleFont.GetHandle();
    if (fontEntry.installed) SetWindowText(installedText.GetHandle(), "installed");
    char line[PathBytes + 1];
    line[0] = ' ';
    std::strncpy(line + 1, fontEntry.DisplayName(), PathBytes - 1);
    line[PathBytes] = 0;
    SetWindowText(nameText.GetHandle(), line);
}

void BrowserWindow::ClearSample() {
    samplePane.font = 0;
    SetWindowText(nameText.GetHandle(), "");
}

void BrowserWindow::FileSelected() {
    HWND list = fileList.GetHandle();
    LRESULT index = SendMessage(list, LB_GETCURSEL, 0, 0);
    char entry[16] = "";
    if (SendMessage(list, LB_GETTEXTLEN, index, 0) < LRESULT(sizeof entry))
        SendMessage(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(entry));
    // The entry's whole path: in the source directory, in normal form. An
    // entry that makes none shows nothing.
    bool whole = NormalizeDosPath(entry, sourcePath, filePath, PathBytes);
    if (!ShowFont(whole ? filePath : nullptr)) ShowError("Could not display font");
}
