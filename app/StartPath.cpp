// The path Glyvant was started with (the desktop hands over a font file or a
// folder): a folder becomes the source, a file's folder becomes the source
// and, once the window shows, the file is selected and previewed, whatever
// the settings remember.
#include "app/BrowserWindow.h"
#include "support/DosPath.h"
#include "support/DosServices.h"

#include <cstdio>
#include <cstring>

void BrowserWindow::TakeStartPath(Settings& settings) {
    startFile[0] = '\0';
    if (commandLine == nullptr || commandLine[strspn(commandLine, " \t")] == '\0') return;
    char normal[PathBytes];
    if (DosIsDirectory(commandLine)) {
        if (NormalizeDosDirectory(commandLine, nullptr, normal, sizeof normal))
            std::snprintf(settings.source, sizeof settings.source, "%s", normal);
        return;
    }
    if (!NormalizeDosPath(commandLine, nullptr, normal, sizeof normal)) return;
    // The file's folder: what stands before its name, a root keeping its backslash.
    char folder[PathBytes];
    std::snprintf(folder, sizeof folder, "%s", normal);
    char* name = std::strrchr(folder, '\\');
    if (name == nullptr) return;
    name[name == folder + 2 ? 1 : 0] = '\0';
    if (!NormalizeDosDirectory(folder, nullptr, settings.source, sizeof settings.source)) return;
    std::snprintf(startFile, sizeof startFile, "%s", normal);
}

void BrowserWindow::ShowStartFile() {
    if (startFile[0] == '\0') return;
    HWND list = fileList.GetHandle();
    LPCSTR name = std::strrchr(startFile, '\\') + 1;
    LRESULT index = SendMessage(list, LB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>(name));
    if (index != LB_ERR) {
        SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
        FileSelected();
    } else {
        // A file the list does not show (not named *.ttf) is still previewed.
        std::snprintf(filePath, PathBytes, "%s", startFile);
        if (!ShowFont(filePath)) ShowError("Could not display font");
    }
    startFile[0] = '\0';
}
