// The main window's commands: control notifications, the wrappers' Enter and
// the accelerator keys, the taking over of typed paths and the directory
// choices through the directory dialog.
#include "app/BrowserWindow.h"
#include "app/CommandIds.h"
#include "graphics/QevDirDialog.h"
#include "support/PathStrings.h"
#include "support/QevProfile.h"

#include <cstring>

WORD pathEdited = 0;

void BrowserWindow::OnCommand(WORD id, HWND, WORD code) {
    const bool enter = code == EnterCode;
    switch (id) {
    case IdSourceEdit:
        if (code == EN_SETFOCUS) pathEdited = 0;
        if (code == EN_CHANGE) pathEdited = 1;
        if (code == EN_KILLFOCUS || enter) TakeSourcePath();
        if (enter) SetFocus(targetEdit.GetHandle());
        break;
    case IdSourceKey:
        SetFocus(sourceEdit.GetHandle());
        break;
    case IdSourceSelect:
        SelectSourcePath();
        break;
    case IdTargetEdit:
        if (code == EN_SETFOCUS) pathEdited = 0;
        if (code == EN_CHANGE) pathEdited = 1;
        if (code == EN_KILLFOCUS || enter) TakeTargetPath();
        if (enter) SetFocus(copyCheck.GetHandle());
        break;
    case IdTargetKey:
        SetFocus(targetEdit.GetHandle());
        break;
    case IdTargetSelect:
        SelectTargetPath();
        break;
    case IdCopyCheck:
        if (enter) SetFocus(fileList.GetHandle());
        break;
    case IdCopyKey:
        ToggleCopy();
        break;
    case IdFileList:
        if (code == LBN_SELCHANGE) FileSelected();
        if (enter) InstallSelected();
        break;
    case IdFileKey:
        SetFocus(fileList.GetHandle());
        break;
    case IdInstall:
    case IdInstallKey:
        InstallSelected();
        break;
    case IdHelp:
    case IdHelpKey:
        ShowHelpIndex();
        break;
    case IdQuit:
    case IdQuitKey:
        Close();
        break;
    default:
        break;
    }
}

void BrowserWindow::TakeSourcePath() {
    if (pathEdited != 1) return;
    GetWindowText(sourceEdit.GetHandle(), sourcePath, PathBytes);
    ShowSourcePath();
}

void BrowserWindow::TakeTargetPath() {
    if (pathEdited != 1) return;
    GetWindowText(targetEdit.GetHandle(), targetPath, PathBytes);
    ShowTargetPath();
}

void BrowserWindow::ToggleCopy() {
    HWND box = copyCheck.GetHandle();
    WPARAM checked = SendMessage(box, BM_GETCHECK, 0, 0);
    SendMessage(box, BM_SETCHECK, checked == 0 ? 1 : 0, 0);
}

void BrowserWindow::ShowHelpIndex() {
    WinHelp(handle, Profile().HelpPath(), HELP_INDEX, 0);
}

namespace {

// Runs the directory dialog from path; on OK copies its answer into path.
bool ChooseDirectory(HWND owner, LPCSTR title, char* path) {
    QevDirDialog dialog;
    char initial[BrowserWindow::PathBytes];
    std::strcpy(initial, path);
    AddBackslash(initial);
    std::strncat(initial, "*.*", sizeof initial - std::strlen(initial) - 1);
    dialog.SetInitialPath(initial);
    dialog.parent = owner;
    dialog.text = title;
    dialog.Execute();
    if (dialog.accepted != 1) return false;
    std::strncpy(path, dialog.resultPath.get(), BrowserWindow::PathBytes - 1);
    path[BrowserWindow::PathBytes - 1] = 0;
    return true;
}

}  // namespace

void BrowserWindow::SelectSourcePath() {
    if (ChooseDirectory(handle, "Source path:", sourcePath)) ShowSourcePath();
}

void BrowserWindow::SelectTargetPath() {
    if (ChooseDirectory(handle, "Target path:", targetPath)) ShowTargetPath();
}

void BrowserWindow::ShowTargetPath() {
    SetWindowText(targetEdit.GetHandle(), targetPath);
    SendMessage(targetEdit.GetHandle(), EM_SETSEL, 0, MAKELONG(0, -1));
}
