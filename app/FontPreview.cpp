// Browsing: the source directory with its TrueType files, and the selected
// file's name, installed state and sample.
#include "app/BrowserWindow.h"
#include "graphics/PointSizeToHeight.h"
#include "support/DosServices.h"
#include "support/FormatText.h"
#include "support/PathSplit.h"
#include "support/PathStrings.h"

#include <cstring>

namespace {

// Appends tail to a PathBytes buffer, cut at its end.
void AppendPath(char* path, LPCSTR tail) {
    std::strncat(path, tail, BrowserWindow::PathBytes - std::strlen(path) - 1);
}

}  // namespace

void BrowserWindow::ShowSourcePath() {
    // 1. A path without a drive gets the current one.
    if ((SplitPath(sourcePath, nullptr, nullptr, nullptr, nullptr) & PathDrive) == 0) {
        char relative[PathBytes];
        std::strcpy(relative, sourcePath);
        relative[PathBytes - 3] = 0;  // room for the drive in front
        FormatText(sourcePath, "%c:%s", unsigned('a' + DosGetDrive() - 1), relative);
    }
    // 2.
    SetWindowText(sourceEdit.GetHandle(), sourcePath);
    SendMessage(sourceEdit.GetHandle(), EM_SETSEL, 0, MAKELONG(0, -1));
    // 3 to 5. The list of *.ttf files, at its top with nothing selected.
    char pattern[PathBytes];
    std::strcpy(pattern, sourcePath);
    AddBackslash(pattern);
    AppendPath(pattern, "*.ttf");
    HWND list = fileList.GetHandle();
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    SendMessage(list, LB_DIR, 0, reinterpret_cast<LPARAM>(pattern));
    SendMessage(list, LB_SETCURSEL, 0, 0);
    SendMessage(list, LB_SETCURSEL, WPARAM(-1), 0);
    // 6.
    ShowFont(nullptr);
}

BOOL BrowserWindow::ShowFont(LPCSTR path) {
    sampleFont.Delete();
    fontEntry.Release();
    SetWindowText(installedText.GetHandle(), "");
    BOOL shown = 0;
    if (path != nullptr) {
        fontEntry.Select(path);
        LPCSTR name = fontEntry.DisplayName();
        if (name != nullptr &&
            sampleFont.Create(name, PointSizeToHeight(sampleSize, samplePane.GetHandle()), 0)) {
            samplePane.font = sampleFont.GetHandle();
            if (fontEntry.installed) SetWindowText(installedText.GetHandle(), "installed");
            char line[PathBytes + 1];
            line[0] = ' ';
            std::strncpy(line + 1, name, PathBytes - 1);
            line[PathBytes] = 0;
            SetWindowText(nameText.GetHandle(), line);
            shown = 1;
        }
    }
    if (!shown) {
        samplePane.font = 0;
        SetWindowText(nameText.GetHandle(), "");
    }
    InvalidateRect(samplePane.GetHandle(), nullptr, TRUE);
    return shown;
}

void BrowserWindow::FileSelected() {
    HWND list = fileList.GetHandle();
    LRESULT index = SendMessage(list, LB_GETCURSEL, 0, 0);
    char entry[16] = "";
    if (SendMessage(list, LB_GETTEXTLEN, index, 0) < LRESULT(sizeof entry))
        SendMessage(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(entry));
    std::strcpy(filePath, sourcePath);
    AddBackslash(filePath);
    AppendPath(filePath, entry);
    if (!ShowFont(filePath)) ShowError("Could not display font");
}
