#include "graphics/QevPathDialog.h"

#include <cstring>
#include <string>

#include "framework/QevListBox.h"
#include "support/AsciiCase.h"
#include "support/DosPath.h"
#include "support/DosPathReport.h"
#include "support/DosServices.h"
#include "support/FormatText.h"
#include "support/PathSplit.h"
#include "support/PathStrings.h"
#include "support/QevProfile.h"

namespace {

// The open path dialog whose F1 key the message filter watches.
QevPathDialog* helpKeyDialog = nullptr;

const char kAllFiles[] = "*.*";
const char kCurrentEntry[] = "[current]";
const char kParentEntry[] = "[parent]";
// Attribute sets of the listings.
const UINT kDirsOnly = DDL_DIRECTORY | DDL_EXCLUSIVE;  // 0x8010
const UINT kDrivesOnly = DDL_DRIVES | DDL_EXCLUSIVE;   // 0xC000

// Copies at most limit characters of source and the NUL into destination.
void CopyCut(LPSTR destination, LPCSTR source, size_t limit) {
    size_t length = source != nullptr ? strnlen(source, limit) : 0;
    if (length != 0) std::memcpy(destination, source, length);
    destination[length] = '\0';
}

// A drive letter's DOS number: a or A = 1; 0 (the default drive) for none.
WORD DriveNumber(char letter) {
    if (letter == '\0') return 0;
    return static_cast<WORD>(AsciiLower(letter) - 'a' + 1);
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Only blanks, or nothing: no answer at all.
bool IsBlank(LPCSTR text) {
    while (*text == ' ') ++text;
    return *text == '\0';
}

bool HasWildcard(LPCSTR text) { return std::strpbrk(text, "*?") != nullptr; }

// "/" as "\", so that a directory typed either way joins and splits alike.
char* Backslashes(char* text) {
    for (char* c = text; *c; ++c)
        if (*c == '/') *c = '\\';
    return text;
}

LPCSTR OrEmpty(LPCSTR text) { return text != nullptr ? text : ""; }

// Whether SplitPath kept every part of path whole: a directory beyond 65
// characters, a name beyond 8 or an extension beyond 4 come back cut, and the
// cut path could name another existing directory.
bool SplitsWhole(LPCSTR path, LPCSTR drv, LPCSTR dir, LPCSTR name, LPCSTR ext) {
    char merged[QevPathDialog::PathSize];
    MergePath(merged, drv, dir, name, ext);
    while (*path == ' ') ++path;
    // The join gives the text back, with a "\" added after a final "." or "..".
    size_t length = std::strlen(path);
    return std::strncmp(merged, path, length) == 0 &&
           (merged[length] == '\0' || std::strcmp(merged + length, "\\") == 0);
}

// A directory list entry as the selection query returns it, applied to the
// listed directory path: "current\" keeps it, "parent\" goes one level up
// ('\fonts\new\' -> '\fonts\', '\fonts\' -> '\'), a name (with a final dot
// when it has no extension) goes one level down. A path that would no longer
// fit its buffer is kept.
void ApplyEntry(char* path, char* entry) {
    if (entry[0] == '\0' || std::strcmp(entry, "current\\") == 0) return;
    if (std::strcmp(entry, "parent\\") == 0) {
        char* last = std::strrchr(path, '\\');
        if (last != nullptr) *last = '\0';
        last = std::strrchr(path, '\\');
        if (last != nullptr) last[1] = '\0';
        return;
    }
    if (std::strlen(path) + std::strlen(entry) + 1 >= QevPathDialog::PathSize) return;
    if (LastChar(entry) == '.') DropLastChar(entry);
    std::strcat(path, AddBackslash(entry));
}

}  // namespace

QevPathDialog::QevPathDialog()
    : workPath(new char[PathSize]()),
      resultPath(new char[PathSize]()),
      currentDir(new char[PathSize]()) {
    drive[0] = '\0';
    std::strcpy(fileSpec, kAllFiles);
    resultPath[0] = '\0';
}

QevPathDialog::~QevPathDialog() { StopWatchingHelpKey(); }

LRESULT QevPathDialog::HandleMessage() {
    UINT code = HIWORD(lParam);
    if (message == WM_INITDIALOG) {
        OnInit();
        return 1;
    }
    if (message == WM_DESTROY) StopWatchingHelpKey();
    if (message == WM_COMMAND) {
        switch (wParam) {
        case IDOK: OnOk(code); return 0;
        case IdDlgDrives: OnDriveNotify(code); return 0;
        case IdDlgDirs: OnDirNotify(code); return 0;
        case IdDlgFiles: OnFileNotify(code); return 0;
        default: break;
        }
    }
    return QevDialog::HandleMessage();
}

void QevPathDialog::DriveBrowsed() {}
void QevPathDialog::DirSelected() {}
void QevPathDialog::FileSelected() {}
void QevPathDialog::DriveChosen() {}
void QevPathDialog::DirChosen() {}
void QevPathDialog::FileChosen() {}

void QevPathDialog::SetInitialPath(LPCSTR text) { CopyCut(resultPath.get(), text, PathSize - 1); }

LPCSTR QevPathDialog::SelectedDrive() {
    if (SendItem(IdDlgDrives, CB_GETCOUNT, 0, 0) == 0) return nullptr;
    DlgDirSelectComboBoxEx(GetHandle(), drive, DriveSize, IdDlgDrives);
    return drive;
}

LPCSTR QevPathDialog::SelectedDirectory() {
    char* path = workPath.get();
    std::strcpy(path, currentDir.get());
    LRESULT count = SendItem(IdDlgDirs, LB_GETCOUNT, 0, 0);
    if (count > 0 && SendItem(IdDlgDirs, LB_GETCURSEL, 0, 0) != LB_ERR) {
        char entry[PathSize] = "";
        DlgDirSelectEx(GetHandle(), entry, PathSize, IdDlgDirs);
        ApplyEntry(path, entry);
    }
    return AsciiLowerInPlace(path);
}

LPCSTR QevPathDialog::ReadEditText() {
    GetDlgItemText(GetHandle(), IdDlgPath, resultPath.get(), PathSize);
    return resultPath.get();
}

void QevPathDialog::SetEditText(LPCSTR text) {
    SetDlgItemText(GetHandle(), IdDlgPath, text);
    SendItem(IdDlgPath, EM_SETSEL, 1, MAKELONG(0, -1));
}

WORD QevPathDialog::SelectDrive(LPCSTR driveText) {
    // The letter: the given drive's, or the current DOS drive's.
    char letter = HasText(driveText) ? driveText[0] : static_cast<char>('a' + DosGetDrive() - 1);
    letter = AsciiLower(letter);
    // Listing nothing tests that the drive can be read and makes it current.
    char probe[PathSize];
    FormatText(probe, "%c:*.*", letter);
    WORD result = 1;
    if (!DlgDirList(GetHandle(), probe, 0, 0, 0)) {
        // Report it and fall back to the current DOS drive.
        char report[40];
        FormatText(report, "Error reading drive %c:", AsciiUpper(letter));
        ShowStop(report);
        letter = static_cast<char>('a' + DosGetDrive() - 1);
        result = 0;
    }
    // Refill the drive box and select the letter's entry '[-c-]'.
    char drives[] = "*";
    DlgDirListComboBox(GetHandle(), drives, IdDlgDrives, 0, kDrivesOnly);
    char prefix[8];
    FormatText(prefix, "[-%c", letter);
    SendItem(IdDlgDrives, CB_SELECTSTRING, 0, reinterpret_cast<LPARAM>(prefix));
    // That drive's current directory.
    DosGetCurDir(currentDir.get(), DriveNumber(letter));
    return result;
}

WORD QevPathDialog::ListDirectory(LPCSTR driveText, LPCSTR directory, LPCSTR pattern) {
    // A hidden sorted list box sorts the directory entries.
    QevListBox scratch;
    scratch.style = LBS_SORT;
    scratch.Create();
    // The directory to list, in currentDir with a final backslash. One
    // that would not fit is never cut into another name: it is not found.
    char* dir = currentDir.get();
    bool fits = true;
    if (directory != nullptr && IsSeparator(directory[0])) {
        fits = std::strlen(directory) < PathSize - 1;
        if (fits) std::strcpy(dir, directory);
    } else if (directory != nullptr) {
        AddBackslash(dir);
        fits = std::strlen(dir) + std::strlen(directory) < PathSize - 1;
        if (fits) std::strcat(dir, directory);
    } else {
        DosGetCurDir(dir, DriveNumber(OrEmpty(driveText)[0]));
    }
    if (fits) AddBackslash(Backslashes(dir));
    // List the subdirectories, then test and show the directory.
    char path[PathSize];
    bool found = fits && ComposeListPath(path, driveText, pattern);
    if (found) {
        SendMessage(scratch.GetHandle(), LB_DIR, kDirsOnly, reinterpret_cast<LPARAM>(path));
        found = DlgDirList(GetHandle(), path, 0, IdDlgCurrent, 0) != 0;
    }
    // The listed directory as DOS now names it, whatever the text said
    // ("\fonts\..\" is the root, "/more/" is "\MORE\").
    if (found) {
        DosGetCurDir(dir, DriveNumber(OrEmpty(driveText)[0]));
        AddBackslash(dir);
    }
    WORD result = 0;
    if (!found) {
        // Report the missing directory and list the drive's current one.
        char missing[PathSize + 2];
        if (fits)
            FormatText(missing, "%s%s", OrEmpty(driveText), dir);
        else
            CopyCut(missing, directory, PathSize - 1);  // a cut part of what was asked
        AsciiUpperInPlace(StripBackslash(missing));
        char report[PathSize + 24];
        FormatText(report, "Directory not found %s", missing);
        ShowStop(report);
        DosGetCurDir(dir, DriveNumber(OrEmpty(driveText)[0]));
        AddBackslash(dir);
        SendMessage(scratch.GetHandle(), LB_RESETCONTENT, 0, 0);
        ComposeListPath(path, driveText, pattern);
        SendMessage(scratch.GetHandle(), LB_DIR, kDirsOnly, reinterpret_cast<LPARAM>(path));
        DlgDirList(GetHandle(), path, 0, IdDlgCurrent, 0);
        result = 1;
    }
    // The directory list from the scratch list, headed by "[current]" and,
    // below a root, "[parent]".
    CopyScratchEntries(scratch.GetHandle());
    if (std::strcmp(dir, "\\") != 0)
        SendItem(IdDlgDirs, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(kParentEntry));
    SendItem(IdDlgDirs, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(kCurrentEntry));
    // Only a focused list shows a selection.
    SendItem(IdDlgDirs, LB_SETCURSEL, 0, 0);
    if (!HasFocus(IdDlgDirs)) SendItem(IdDlgDirs, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    return result;
}

WORD QevPathDialog::ApplyEditText() {
    // A name DOS would not take is named, at any length; a pattern's * and ?
    // are no fault of the name.
    LPCSTR text = ReadEditText();
    std::string bad;
    if (FindNonDosName(text, bad)) return RefuseEditText(text, NotADosNameReport(bad).c_str());
    // The text in a working path; one that does not fit is refused whole.
    char work[EditPathMax + 1];
    size_t length = std::strlen(text);
    bool fits = length <= EditPathMax;
    if (fits) std::strcpy(work, text);
    // A drive alone, or a directory to browse into, lists all its entries.
    char last = fits ? LastChar(work) : '\0';
    if (fits && (length == 0 || last == ':' || (IsSeparator(last) && BrowsesInto(work)))) {
        fits = length + 3 <= EditPathMax;
        if (fits) std::strcat(work, kAllFiles);
    }
    // Split, the name straight into fileSpec; a part cut by the split is refused.
    char drv[PathDriveMax + 1];
    char dir[PathDirectoryMax + 1];
    char ext[PathExtensionMax + 1];
    char name[PathNameMax + 1];
    UINT flags = fits ? SplitPath(work, drv, dir, name, ext) : 0;
    if (!fits || !SplitsWhole(work, drv, dir, name, ext)) return RefuseEditText(text, PathTooLongReport);
    // Without a drive the selected one; without a directory either, the
    // selected directory. A selected directory deeper than a split directory
    // holds is refused, not cut.
    if (!(flags & PathDrive)) {
        CopyCut(drv, SelectedDrive(), PathDriveMax);
        LPCSTR selected = (flags & PathDirectory) ? "" : SelectedDirectory();
        if (std::strlen(selected) > PathDirectoryMax) return RefuseEditText(text, PathTooLongReport);
        if (!(flags & PathDirectory)) std::strcpy(dir, selected);
    }
    std::strcpy(fileSpec, name);
    char merged[PathSize];
    MergePath(merged, drv, dir, fileSpec, ext);
    std::strcat(fileSpec, ext);
    // A pattern in the name lists its place; one in a directory names none.
    if (HasWildcard(dir)) return RefuseMissing(text, merged);
    if (flags & PathWildcards) {
        ChangeTo(drv, dir[0] != '\0' ? dir : nullptr);
        ShowChoice();
        return 0;
    }
    // Anything else is the answer, made whole below the listed directory.
    char base[PathSize];
    FormatText(base, "%s%s", drv, currentDir.get());
    char answer[PathSize];
    DosPathFault fault;
    if (!NormalizeDosPath(merged, StripBackslash(base), answer, PathSize, &fault))
        return fault.kind == DosPathFault::TooLong ? RefuseEditText(text, PathTooLongReport)
                                                   : RefuseMissing(text, merged);
    std::strcpy(resultPath.get(), answer);
    return 1;
}

// Shows why the edit text is no answer and puts it back, all selected.
WORD QevPathDialog::RefuseEditText(LPCSTR text, LPCSTR report) {
    char typed[PathSize];
    CopyCut(typed, text, PathSize - 1);  // text may be resultPath, which stays the edit text
    ShowStop(report);
    SetEditText(typed);
    return 0;
}

// A path no directory can have: "Directory not found" with it in upper case.
WORD QevPathDialog::RefuseMissing(LPCSTR text, LPCSTR path) {
    char missing[PathSize];
    CopyCut(missing, path, PathSize - 1);
    char report[PathSize + 24];
    FormatText(report, "Directory not found %s", AsciiUpperInPlace(StripBackslash(missing)));
    return RefuseEditText(text, report);
}

void QevPathDialog::OnInit() {
    if (text != nullptr) SetWindowText(GetHandle(), text);
    if (HasText(resultPath.get())) {
        SetEditText(resultPath.get());
        ApplyEditText();
    } else {
        ShowChoice();
    }
    SendItem(IdDlgDrives, CB_SETEXTENDEDUI, 1, 0);
    WatchHelpKey();
    QevDialog::HandleMessage();
}

// F1 goes to the focused control, never to the dialog: the dialog box's own
// loop offers every message to the message filter first.
void QevPathDialog::WatchHelpKey() {
    if (helpHook != 0) return;
    helpHook = SetWindowsHookEx(WH_MSGFILTER, HelpKeyFilter, GetProgramInstance(), 0);
    if (helpHook == 0) return;
    outerHelpDialog = helpKeyDialog;
    helpKeyDialog = this;
}

void QevPathDialog::StopWatchingHelpKey() {
    if (helpHook == 0) return;
    UnhookWindowsHookEx(helpHook);
    helpHook = 0;
    if (helpKeyDialog == this) helpKeyDialog = outerHelpDialog;
    outerHelpDialog = nullptr;
}

LRESULT CALLBACK QevPathDialog::HelpKeyFilter(int code, WPARAM wParam, LPARAM lParam) {
    QevPathDialog* dialog = helpKeyDialog;
    if (dialog == nullptr) return 0;
    const MSG* msg = reinterpret_cast<const MSG*>(lParam);
    HWND window = dialog->GetHandle();
    if (code == MSGF_DIALOGBOX && msg->message == WM_KEYDOWN && msg->wParam == VK_F1 &&
        (msg->hwnd == window || IsChild(window, msg->hwnd))) {
        dialog->ShowHelp();
        return 1;
    }
    return CallNextHookEx(dialog->helpHook, code, wParam, lParam);
}

void QevPathDialog::ShowHelp() {
    WinHelp(GetHandle(), helpFile != nullptr ? helpFile : Profile().HelpPath(), HELP_CONTEXT, helpContext);
}

void QevPathDialog::OnDriveNotify(UINT code) {
    if (code != CBN_SELCHANGE) return;
    if (SendItem(IdDlgDrives, CB_GETDROPPEDSTATE, 0, 0))
        DriveBrowsed();
    else
        DriveChosen();
}

void QevPathDialog::OnDirNotify(UINT code) {
    switch (code) {
    case LBN_SELCHANGE: DirSelected(); break;
    case LBN_DBLCLK: DirChosen(); break;
    case LBN_KILLFOCUS: SendItem(IdDlgDirs, LB_SETCURSEL, static_cast<WPARAM>(-1), 0); break;
    default: break;
    }
}

void QevPathDialog::OnFileNotify(UINT code) {
    switch (code) {
    case LBN_SELCHANGE: FileSelected(); break;
    case LBN_DBLCLK: FileChosen(); break;
    case LBN_KILLFOCUS: SendItem(IdDlgFiles, LB_SETCURSEL, static_cast<WPARAM>(-1), 0); break;
    default: break;
    }
}

void QevPathDialog::OnOk(UINT code) {
    if (code != BN_CLICKED) return;
    if (HasFocus(IdDlgFiles)) {
        if (SendItem(IdDlgFiles, LB_GETCURSEL, 0, 0) == LB_ERR) {
            SendItem(IdDlgFiles, LB_SETCURSEL, 0, 0);
            FileSelected();
        } else {
            FileChosen();
        }
    } else if (HasFocus(IdDlgDirs)) {
        if (SendItem(IdDlgDirs, LB_GETCURSEL, 0, 0) == LB_ERR) {
            SendItem(IdDlgDirs, LB_SETCURSEL, 0, 0);
            DirSelected();
        } else {
            DirChosen();
        }
    } else if (HasFocus(IdDlgDrives)) {
        if (SendItem(IdDlgDrives, CB_GETDROPPEDSTATE, 0, 0)) {
            SendItem(IdDlgDrives, CB_SHOWDROPDOWN, 0, 0);
            DriveChosen();
        } else {
            SendItem(IdDlgDrives, CB_SHOWDROPDOWN, 1, 0);
        }
    } else if (!IsBlank(ReadEditText()) && ApplyEditText() == 1) {
        QevDialog::HandleMessage();
    }
}

LRESULT QevPathDialog::SendItem(int id, UINT msg, WPARAM wp, LPARAM lp) {
    return SendDlgItemMessage(GetHandle(), id, msg, wp, lp);
}

bool QevPathDialog::HasFocus(int id) {
    HWND item = GetDlgItem(GetHandle(), id);
    return item != 0 && GetFocus() == item;
}

void QevPathDialog::ShowStop(LPCSTR report) {
    MessageBox(GetHandle(), report, text, MB_OK | MB_ICONHAND);
}

// "%s%s%s" of the drive, currentDir and the pattern, for example
// 'c:\fonts\*.*'; false when it would not fit a 256-byte path.
bool QevPathDialog::ComposeListPath(LPSTR path, LPCSTR driveText, LPCSTR pattern) {
    size_t need = std::strlen(OrEmpty(driveText)) + std::strlen(currentDir.get()) +
                  std::strlen(OrEmpty(pattern));
    if (need >= PathSize) {
        path[0] = '\0';
        return false;
    }
    FormatText(path, "%s%s%s", OrEmpty(driveText), currentDir.get(), OrEmpty(pattern));
    return true;
}

// The directory list gets the scratch entries without their brackets,
// inserted from the last at the top so that the sorted order stays; the
// parent directory's two dots are left out.
void QevPathDialog::CopyScratchEntries(HWND scratch) {
    LRESULT count = SendMessage(scratch, LB_GETCOUNT, 0, 0);
    SendItem(IdDlgDirs, LB_RESETCONTENT, 0, 0);
    for (LRESULT i = count - 1; i >= 0; --i) {
        char entry[PathSize];
        if (SendMessage(scratch, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0) >= LRESULT{PathSize})
            continue;
        SendMessage(scratch, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(entry));
        if (std::strlen(entry) < 2) continue;  // not a bracketed name
        DropLastChar(entry);
        if (std::strcmp(entry + 1, "..") != 0)
            SendItem(IdDlgDirs, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(entry + 1));
    }
}
