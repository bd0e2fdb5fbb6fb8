#include "graphics/QevDirDialog.h"

#include <cstring>

#include "support/FormatText.h"
#include "support/PathSplit.h"
#include "support/PathStrings.h"

QevDirDialog::QevDirDialog() { className = "DialogDir"; }

QevDirDialog::~QevDirDialog() = default;

LRESULT QevDirDialog::HandleMessage() {
    if (message == WM_INITDIALOG) {
        SelectDrive(nullptr);
        ListDirectory(SelectedDrive(), nullptr, fileSpec);
    }
    return QevPathDialog::HandleMessage();
}

void QevDirDialog::DirSelected() {
    char path[PathSize + DriveSize];
    LPCSTR driveText = SelectedDrive();
    FormatText(path, "%s%s", driveText != nullptr ? driveText : "", SelectedDirectory());
    SetEditText(StripBackslash(path));
}

void QevDirDialog::DriveChosen() {
    SelectDrive(SelectedDrive());
    ListDirectory(SelectedDrive(), nullptr, fileSpec);
    ShowChoice();
}

void QevDirDialog::DirChosen() {
    ListDirectory(SelectedDrive(), SelectedDirectory(), fileSpec);
    ShowChoice();
}

WORD QevDirDialog::ChangeTo(LPCSTR driveText, LPCSTR directory) {
    if (SelectDrive(driveText) == 1) return ListDirectory(SelectedDrive(), directory, fileSpec);
    return ListDirectory(SelectedDrive(), nullptr, fileSpec);
}

void QevDirDialog::ShowChoice() {
    if (std::strcmp(fileSpec, "*.*") != 0)
        SetEditText(fileSpec);
    else
        DirSelected();
}

bool QevDirDialog::BrowsesInto(LPCSTR path) {
    char directory[PathDirectoryMax + 1];
    SplitPath(path, nullptr, directory, nullptr, nullptr);
    // A lone separator is the root, an answer; any longer directory is opened.
    bool root = (directory[0] == '\\' || directory[0] == '/') && directory[1] == '\0';
    return !root;
}
