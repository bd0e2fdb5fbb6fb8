// The abstract base of the path dialogs: owns the path buffers, fills the
// drive and directory lists, builds paths from the current selection,
// interprets the edit line and routes the controls' notifications to a row of
// virtual hooks that a concrete dialog fills in.
#ifndef GLYVANT_GRAPHICS_QEV_PATH_DIALOG_H
#define GLYVANT_GRAPHICS_QEV_PATH_DIALOG_H

#include <windows.h>

#include <memory>

#include "graphics/PathDialogIds.h"
#include "graphics/QevDialog.h"

class QevPathDialog : public QevDialog {
public:
    // Control ids of the path dialog templates.
    enum ControlId : int {
        IdDlgPath = DLG_PATH_EDIT,
        IdDlgDrives = DLG_DRIVES,
        IdDlgDirs = DLG_DIRS,
        IdDlgFiles = DLG_FILES,
        IdDlgCurrent = DLG_CURRENT_DIR,
    };
    // Buffer sizes: paths take 255 characters; the edit line is interpreted
    // in a working path of 79; a pattern is an 8.3 name.
    enum Limits : size_t {
        PathSize = 256,
        EditPathMax = 79,
        DriveSize = 3,
        FileSpecSize = 13,
    };

    // F1 anywhere in the dialog opens helpFile (null: the program's own help
    // file) at the topic numbered helpContext (HELP_CONTEXT).
    enum : DWORD { DefaultHelpContext = 20 };
    LPCSTR helpFile = nullptr;
    DWORD helpContext = DefaultHelpContext;

    char drive[DriveSize];               // 'c:', as SelectedDrive last read it
    std::unique_ptr<char[]> workPath;    // built by SelectedDirectory
    std::unique_ptr<char[]> resultPath;  // initial path, edit text, the answer
    char fileSpec[FileSpecSize];         // pattern of the listings, "*.*" first
    // The listed directory without drive: '\' or '\fonts\new\'.
    std::unique_ptr<char[]> currentDir;

    // Allocates the buffers; fileSpec "*.*", resultPath empty.
    QevPathDialog();
    // Ends the F1 key's watch; frees currentDir, resultPath, workPath.
    ~QevPathDialog() override;
    // Routes WM_INITDIALOG to OnInit (result 1) and the commands of the OK
    // button, the drive box and the two lists to their handlers (result 0);
    // WM_DESTROY ends the F1 key's watch; everything else, Cancel included,
    // goes to QevDialog's handler.
    LRESULT HandleMessage() override;

    // The hooks, all called with the dialog open. The base versions do nothing.
    // The drive selection changed while the drive list is dropped down.
    virtual void DriveBrowsed();
    // The directory list selection changed.
    virtual void DirSelected();
    // The file list selection changed.
    virtual void FileSelected();
    // A drive was chosen: selection changed with the list closed, or OK
    // while the dropped list had the focus.
    virtual void DriveChosen();
    // A directory was chosen: double-click, or OK on a selected entry.
    virtual void DirChosen();
    // A file was chosen, as for directories.
    virtual void FileChosen();
    // Go to a typed drive and directory (null: the drive's current one) and
    // list it; returns ListDirectory's result.
    virtual WORD ChangeTo(LPCSTR driveText, LPCSTR directory) = 0;
    // Refresh the edit line after a listing.
    virtual void ShowChoice() = 0;
    // For a typed path ending in a backslash: true when it is to be opened
    // rather than taken as the answer.
    virtual bool BrowsesInto(LPCSTR path) = 0;

    // Copies at most 255 characters of text into resultPath.
    void SetInitialPath(LPCSTR text);
    // The drive selected in the combo box ('c:'), null when it is empty.
    LPCSTR SelectedDrive();
    // currentDir with the list's selection applied, in lower case (workPath).
    LPCSTR SelectedDirectory();
    // The edit line's text, read into resultPath.
    LPCSTR ReadEditText();
    // Shows text in the edit line with all of it selected.
    void SetEditText(LPCSTR text);
    // Makes the drive (null: the current DOS drive) current and selects it in
    // the combo box; 0 after "Error reading drive" fell back to the current one.
    WORD SelectDrive(LPCSTR driveText);
    // Lists directory (null: the drive's current one) of driveText with
    // pattern; 1 when it was not found and the drive's current directory was
    // listed instead.
    WORD ListDirectory(LPCSTR driveText, LPCSTR directory, LPCSTR pattern);
    // Interprets the edit line: 1 with a final path in resultPath, whole and
    // normalised (a relative text is taken below the listed directory), 0 when
    // the dialog listed another place instead, or refused a text with a name
    // DOS does not take ("Not a DOS name: ..."), one too long for a DOS path
    // ("Path too long") or one that names no directory (a wildcard in a
    // directory).
    WORD ApplyEditText();

    void OnInit();
    void OnDriveNotify(UINT code);
    void OnDirNotify(UINT code);
    void OnFileNotify(UINT code);
    void OnOk(UINT code);
    // Opens the help at helpContext.
    void ShowHelp();

private:
    HHOOK helpHook = 0;                // the F1 key's watch while the dialog is open
    QevPathDialog* outerHelpDialog = nullptr;  // an open path dialog this one runs over
    static LRESULT CALLBACK HelpKeyFilter(int code, WPARAM wParam, LPARAM lParam);
    void WatchHelpKey();
    void StopWatchingHelpKey();
    LRESULT SendItem(int id, UINT msg, WPARAM wp, LPARAM lp);
    bool HasFocus(int id);
    void ShowStop(LPCSTR message);
    WORD RefuseEditText(LPCSTR text, LPCSTR report);
    WORD RefuseMissing(LPCSTR text, LPCSTR path);
    bool ComposeListPath(LPSTR path, LPCSTR driveText, LPCSTR pattern);
    void CopyScratchEntries(HWND scratch);
};

#endif
