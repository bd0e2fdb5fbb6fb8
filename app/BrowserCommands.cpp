// The main window's commands: control notifications, the wrappers' Enter and
// the accelerator keys, the taking over of typed paths and the directory
// choices through the directory dialog.
#include "app/BrowserWindow.h"
#include "app/CommandIds.h"
#include "graphics/QevDirDialog.h"
#include "support/DosPath.h"
#include "support/DosPathReport.h"
#include "support/PathStrings.h"
#include "support/QevProfile.h"

#include <cstring>
#include <string>

WORD pathEdited = 0;

namespace {

// An empty source is the current drive as DOS names it alone ("c:"): its
// current directory. An empty target is what a target of "" names once a
// backslash is added for the install: the current drive's root.
const char kCurrentDrive[] = ".";
const char kCurrentRoot[] = "\\";

// The normal form of text into path (PathBytes), a blank text read as
// whenEmpty; false, path untouched and the reason in report, when text
// cannot be a DOS directory.
bool TakeDirectory(LPCSTR text, LPCSTR whenEmpty, char* path, std::string& report) {
    char normal[BrowserWindow::PathBytes];
    DosPathFault fault;
    if (NormalizeDosDirectory(text, nullptr, normal, sizeof normal, &fault) ||
        (fault.kind == DosPathFault::Blank &&
         NormalizeDosDirectory(whenEmpty, nullptr, normal, sizeof normal, &fault))) {
        std::memcpy(path, normal, std::strlen(normal) + 1);
        return true;
    }
    // The words the directory dialog has for the same text.
    if (fault.kind == DosPathFault::NotADosName)
        report = NotADosNameReport(fault.name);
    else if (fault.kind == DosPathFault::TooLong)
        report = PathTooLongReport;
    else
        report = std::string("Not a valid directory: ") + text;
    return false;
}

// 1 when a path field shows something else than its buffer: a text left
// there when the window lost the activation is still to be taken.
WORD Differs(QevEdit& field, LPCSTR path) {
    char shown[BrowserWindow::PathBytes];
    GetWindowText(field.GetHandle(), shown, sizeof shown);
    return std::strcmp(shown, path) != 0 ? 1 : 0;
}

}  // namespace

void BrowserWindow::OnCommand(WORD id, HWND, WORD code) {
    const bool enter = code == EnterCode;
    switch (id) {
    case IdSourceEdit:
        OnPathCommand(SourceField(), code);
        break;
    case IdSourceKey:
        SetFocus(sourceEdit.GetHandle());
        break;
    case IdSourceSelect:
        SelectSourcePath();
        break;
    case IdTargetEdit:
        OnPathCommand(TargetField(), code);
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

bool BrowserWindow::TakePendingPath() {
    HWND focus = GetFocus();
    if (focus == sourceEdit.GetHandle()) return TakeSourcePath();
    if (focus == targetEdit.GetHandle()) return TakeTargetPath();
    return true;
}

BrowserWindow::PathField BrowserWindow::SourceField() {
    return {sourceEdit, sourcePath, "Source path:", &BrowserWindow::ShowSourcePath,
            targetEdit, kCurrentDrive};
}

BrowserWindow::PathField BrowserWindow::TargetField() {
    return {targetEdit, targetPath, "Target path:", &BrowserWindow::ShowTargetPath,
            copyCheck, kCurrentRoot};
}

void BrowserWindow::OnPathCommand(const PathField& field, WORD code) {
    const bool enter = code == EnterCode;
    if (code == EN_SETFOCUS) pathEdited = Differs(field.edit, field.path);
    if (code == EN_CHANGE) pathEdited = 1;
    if (code == EN_KILLFOCUS || enter) TakePath(field);
    if (enter) SetFocus(field.afterEnter.GetHandle());
}

bool BrowserWindow::TakeSourcePath() { return TakePath(SourceField()); }

bool BrowserWindow::TakeTargetPath() { return TakePath(TargetField()); }

bool BrowserWindow::TakePath(const PathField& field) {
    if (pathEdited != 1) return true;
    char typed[PathBytes];
    GetWindowText(field.edit.GetHandle(), typed, PathBytes);
    std::string report;
    if (TakeDirectory(typed, field.whenEmpty, field.path, report)) {
        (this->*field.show)();
        pathEdited = 0;  // the field shows its buffer again
        return true;
    }
    // While the window loses the activation (to another program, or as it
    // closes) no message comes up: the text stays, to be taken when the
    // field is left again.
    if (GetActiveWindow() != handle) return false;
    SetWindowText(field.edit.GetHandle(), field.path);
    SendMessage(field.edit.GetHandle(), EM_SETSEL, 0, MAKELONG(0, -1));
    pathEdited = 0;  // before the message takes the focus away
    ShowError(report.c_str());
    return false;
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

// Runs the directory dialog from path; on OK copies its answer into answer
// (PathBytes).
bool ChooseDirectory(HWND owner, LPCSTR title, LPCSTR path, char* answer) {
    QevDirDialog dialog;
    char initial[BrowserWindow::PathBytes] = "";
    if (AppendIfRoom(initial, sizeof initial, path) && AddBackslashIfRoom(initial, sizeof initial))
        AppendIfRoom(initial, sizeof initial, "*.*");
    dialog.SetInitialPath(initial);
    dialog.parent = owner;
    dialog.text = title;
    dialog.Execute();
    if (dialog.accepted != 1) return false;
    answer[0] = '\0';
    AppendIfRoom(answer, BrowserWindow::PathBytes, dialog.resultPath.get());
    return true;
}

}  // namespace

void BrowserWindow::SelectSourcePath() { SelectPath(SourceField()); }

void BrowserWindow::SelectTargetPath() { SelectPath(TargetField()); }

void BrowserWindow::SelectPath(const PathField& field) {
    char chosen[PathBytes];
    if (!ChooseDirectory(handle, field.dialogTitle, field.path, chosen)) return;
    std::string report;
    if (TakeDirectory(chosen, field.whenEmpty, field.path, report))
        (this->*field.show)();
    else
        ShowError(report.c_str());
}

void BrowserWindow::ShowTargetPath() {
    SetWindowText(targetEdit.GetHandle(), targetPath);
    SendMessage(targetEdit.GetHandle(), EM_SETSEL, 0, MAKELONG(0, -1));
}
