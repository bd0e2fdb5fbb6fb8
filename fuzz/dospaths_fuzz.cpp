// Fuzzes what takes a typed DOS path apart and where it leads: each input,
// cut at its first NUL, is split into its parts and joined again, and
// resolved by the DOS view on a fuzz machine whose drive C: holds a small
// tree with a link out of the drive and one inside it. A part not ended
// within its buffer, flags that disagree with the parts, a path of whole
// parts that does not join back into itself, a resolved path outside its
// drive's folder, or a canonical path that does not lead back to the same
// host path aborts the run. The text is then typed into the directory
// dialog's edit line and interpreted as its OK button does, any message box
// closed with Enter: an answer that is not a normal DOS path, a listed
// directory that is not one, or a buffer not ended within its size aborts.
#include "controls/Button.h"
#include "controls/Edit.h"
#include "controls/Static.h"
#include "dos/DosMachine.h"
#include "graphics/QevDirDialog.h"
#include "support/DosPath.h"
#include "support/PathSplit.h"

#include "fuzz/FuzzMachine.h"
#include "fuzz/HostFontConfigLeak.h"

#include <offscreen_driver.h>
#include <platform_ext.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <vector>
#include <string>

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

// A part's buffer: one byte more than its limit, then bytes that must stay.
template <size_t Limit>
struct PartBuffer {
    char bytes[Limit + 1 + 8];
    PartBuffer() { std::memset(bytes, 0x5A, sizeof bytes); }
    void Check() const {
        Require(std::memchr(bytes, '\0', Limit + 1) != nullptr);
        for (size_t i = Limit + 1; i < sizeof bytes; ++i) Require(bytes[i] == 0x5A);
    }
    size_t Length() const { return std::strlen(bytes); }
};

bool HasWildcard(const std::string& text) { return text.find_first_of("*?") != std::string::npos; }

void CheckSplit(const std::string& typed) {
    PartBuffer<PathDriveMax> drive;
    PartBuffer<PathDirectoryMax> dir;
    PartBuffer<PathNameMax> name;
    PartBuffer<PathExtensionMax> ext;
    const UINT flags = SplitPath(typed.c_str(), drive.bytes, dir.bytes, name.bytes, ext.bytes);
    drive.Check(), dir.Check(), name.Check(), ext.Check();
    Require(((flags & PathDrive) != 0) == (drive.Length() > 0));
    Require(((flags & PathDirectory) != 0) == (dir.Length() > 0));
    Require(((flags & PathName) != 0) == (name.Length() > 0));
    Require(((flags & PathExtension) != 0) == (ext.Length() > 0));
    // Only the first 80 characters after the blanks count.
    std::string text = typed.substr(std::min(typed.find_first_not_of(' '), typed.size()));
    text = text.substr(0, 80);
    // Wildcards count in the last component only (the name and extension).
    const size_t driveEnd = text.size() >= 2 && text[1] == ':' ? 2 : 0;
    const size_t separator = text.find_last_of("\\/");
    const size_t last = separator == std::string::npos || separator < driveEnd ? driveEnd : separator + 1;
    Require(((flags & PathWildcards) != 0) == HasWildcard(text.substr(last)));
    // No part cut: the join gives the text back, a "\" after a final dot component.
    const bool whole = dir.Length() < PathDirectoryMax && name.Length() < PathNameMax &&
                       ext.Length() < PathExtensionMax;
    char merged[PathDriveMax + PathDirectoryMax + PathNameMax + PathExtensionMax + 8];
    std::memset(merged, 0x5A, sizeof merged);
    MergePath(merged, drive.bytes, dir.bytes, name.bytes, ext.bytes);
    Require(std::memchr(merged, '\0', sizeof merged) != nullptr);
    if (whole) {
        const std::string again = merged;
        Require(again == text || (again == text + "\\" && text.back() == '.'));
        // Split again, the join is its own fixed point.
        PartBuffer<PathDriveMax> drive2;
        PartBuffer<PathDirectoryMax> dir2;
        PartBuffer<PathNameMax> name2;
        PartBuffer<PathExtensionMax> ext2;
        Require(SplitPath(merged, drive2.bytes, dir2.bytes, name2.bytes, ext2.bytes) == flags);
    }
}

// A tree on C: with a link out of the drive and a link within it.
struct Tree {
    FuzzMachine machine{"readme.txt"};
    Tree() {
        namespace fs = std::filesystem;
        const std::string c = machine.root + "/glyvant/c";
        fs::create_directories(c + "/fonts/new");
        fs::create_directories(c + "/Long Folder Name/deep");
        std::fclose(std::fopen((c + "/fonts/serif.ttf").c_str(), "wb"));
        fs::create_symlink("/etc", c + "/fonts/out");
        fs::create_symlink("../..", c + "/fonts/new/up");
        fs::create_symlink("new", c + "/fonts/in");
        fs::create_symlink("/etc/passwd", c + "/passwd");
        platform::ResetMachine();
    }
};

void CheckResolve(const std::string& typed) {
    using namespace platform::dos;
    for (Need need : {Need::Existing, Need::Creatable}) {
        const Resolved r = Resolve(typed, need);
        if (r.error != 0) continue;
        const std::string root = platform::DriveRoot(r.drive);
        Require(!root.empty() && r.dos.size() >= 3 && r.dos[0] == r.drive && r.dos.compare(1, 2, ":\\") == 0);
        Require(root == "/" || r.host == root || r.host.compare(0, root.size() + 1, root + "/") == 0);
        Require(need == Need::Creatable || r.kind != Kind::Missing);
        // The canonical path leads to the same place.
        const Resolved again = Resolve(r.dos, need);
        Require(again.error == 0 && again.host == r.host && again.dos == r.dos && again.kind == r.kind);
    }
}

// The directory dialog on a window with the controls of its template, in
// place of the template itself (the fuzz build has no program resources).
struct Dialog {
    QevDirDialog dialog;
    Dialog() {
        platform::controls::RegisterButtonClass();
        platform::controls::RegisterEditClass();
        platform::controls::RegisterStaticClass();
        platform::offscreen::Use();
        SetErrorMode(SEM_FAILCRITICALERRORS);
        dialog.handle = CreateWindowEx(0, "STATIC", "Directories", WS_POPUP | WS_VISIBLE, 0, 0, 220, 260, 0, 0, 0,
                                       nullptr);
        Require(dialog.handle != 0);
        struct Control {
            const char* cls;
            int id;
            DWORD style;
            int y, height;
        };
        const Control controls[] = {
            {"EDIT", QevPathDialog::IdDlgPath, WS_BORDER | ES_AUTOHSCROLL, 10, 20},
            {"STATIC", QevPathDialog::IdDlgCurrent, SS_NOPREFIX, 34, 14},
            {"LISTBOX", QevPathDialog::IdDlgDirs, WS_BORDER | WS_VSCROLL | LBS_NOTIFY, 50, 110},
            {"COMBOBOX", QevPathDialog::IdDlgDrives, CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL, 170, 80},
        };
        for (const Control& c : controls)
            Require(CreateWindowEx(0, c.cls, "", WS_CHILD | WS_VISIBLE | c.style, 10, c.y, 190, c.height,
                                   dialog.handle, static_cast<HMENU>(c.id), 0,
                                   nullptr) != 0);
    }

    // Runs one step with every message box it shows closed by Enter.
    void Run(std::function<void()> step) {
        bool done = false;
        HWND window = dialog.handle;
        std::vector<platform::offscreen::Step> steps = {
            [&] {
                step();
                done = true;
                return true;
            },
            [&, window] {
                HWND active = GetActiveWindow();
                if (active != 0 && active != window && GetWindow(active, GW_OWNER) == window) {
                    platform::offscreen::PressKey(VK_RETURN);
                    return false;
                }
                return done;
            }};
        Require(platform::offscreen::Run(steps, 5000));
    }

    void Check() const {
        Require(std::memchr(dialog.resultPath.get(), '\0', QevPathDialog::PathSize) != nullptr);
        Require(std::memchr(dialog.currentDir.get(), '\0', QevPathDialog::PathSize) != nullptr);
        Require(std::memchr(dialog.fileSpec, '\0', QevPathDialog::FileSpecSize) != nullptr);
        Require(std::memchr(dialog.drive, '\0', QevPathDialog::DriveSize) != nullptr);
        // The listed directory is one, on the selected drive.
        const std::string dir = dialog.currentDir.get();
        Require(!dir.empty() && dir.front() == '\\' && dir.back() == '\\');
        const platform::dos::Resolved listed =
            platform::dos::Resolve(std::string(dialog.drive) + dir, platform::dos::Need::Existing);
        Require(listed.error == 0 && listed.kind == platform::dos::Kind::Directory);
    }
};

void CheckDialog(const std::string& typed) {
    static Dialog d;
    // Each text is typed with C:\ listed.
    d.Run([] { d.dialog.ChangeTo("c:", "\\"); });
    WORD answered = 0;
    d.Run([&] {
        SetDlgItemText(d.dialog.handle, QevPathDialog::IdDlgPath, typed.c_str());
        answered = d.dialog.ApplyEditText();
    });
    d.Check();
    Require(answered == 0 || answered == 1);
    std::string bad;
    if (FindNonDosName(typed.c_str(), bad)) Require(answered == 0);
    if (answered == 1) {
        const char* answer = d.dialog.resultPath.get();
        char again[QevPathDialog::PathSize];
        Require(std::strlen(answer) <= DosPathMax);
        Require(NormalizeDosPath(answer, nullptr, again, sizeof again) && std::strcmp(again, answer) == 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Tree tree;
    std::string typed(reinterpret_cast<const char*>(data), size);
    typed = typed.c_str();
    CheckSplit(typed);
    CheckResolve(typed);
    CheckDialog(typed);
    return 0;
}
