// DOS3Call: the DOS functions the program issues, by the function number in
// AH, with DOS's registers, error codes in AX and the carry flag.
#include <windows.h>

#include "dos/DosMachine.h"
#include "FileTable.h"
#include "kernel/HostWrite.h"
#include "RegionLocks.h"
#include "RenameFile.h"
#include "kernel/ScratchFolder.h"
#include "TempFile.h"
#include "trace/FileSteps.h"
#include "trace/TraceLog.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace platform::kernel {
namespace {

constexpr size_t kCurDirBuffer = 64;

struct CallResult {
    int error = 0;     // DOS error; 0 clears the carry
    std::string text;  // the path the call named, for the trace
};

WORD High(WORD value) { return static_cast<WORD>(value >> 8); }
WORD WithLow(WORD value, int low) { return static_cast<WORD>((value & 0xFF00) | (low & 0xFF)); }

const char* PathIn(const LPVOID pointer) { return pointer ? static_cast<const char*>(pointer) : ""; }

// 0Eh: DL drive (0 = A:); AL = number of drives. An unmapped drive is not
// selected and, as in DOS, no error is reported.
CallResult SelectDisk(DOSREGS& regs) {
    dos::SelectDrive(static_cast<char>('A' + (regs.dx & 0xFF)));
    regs.ax = WithLow(regs.ax, dos::DriveCount());
    return {};
}

// 19h: AL = current drive (0 = A:).
CallResult GetDisk(DOSREGS& regs) {
    regs.ax = WithLow(regs.ax, dos::CurrentDrive() - 'A');
    return {};
}

// 3Bh: DS:DX directory made current on its drive.
CallResult ChangeDir(DOSREGS& regs) {
    CallResult result{0, PathIn(regs.dsdx)};
    result.error = dos::ChangeDirectory(result.text);
    if (result.error == DOSERR_INVALID_DRIVE) result.error = DOSERR_PATH_NOT_FOUND;
    return result;
}

// 0, or DOS's error for a host file that could not be removed.
int RemoveHostFile(const std::string& host) {
    steps::Before(steps::Step::Unlink, host);
    if (unlink(host.c_str()) == 0) return 0;
    return errno == ENOENT ? DOSERR_FILE_NOT_FOUND : DOSERR_ACCESS_DENIED;
}

// 41h: DS:DX file deleted. Folders, open files and read-only files are
// refused with access denied, as DOS refuses them.
CallResult DeleteFile(DOSREGS& regs) {
    CallResult result{0, PathIn(regs.dsdx)};
    dos::Resolved file = dos::Resolve(result.text, dos::Need::Existing);
    struct stat info;
    if (file.error) {
        result.error = file.error == DOSERR_INVALID_DRIVE ? DOSERR_PATH_NOT_FOUND : file.error;
    } else if (file.kind != dos::Kind::File || stat(file.host.c_str(), &info) != 0 ||
               IsOpen(info.st_dev, info.st_ino) || !(info.st_mode & S_IWUSR)) {
        result.error = DOSERR_ACCESS_DENIED;
    } else {
        result.error = RemoveHostFile(file.host);
    }
    if (!file.error) {
        size_t slash = file.host.rfind('/');
        std::string folder = file.host.substr(0, slash);
        if (result.error) {
            dos::Invalidate(folder);
        } else {
            // Into the listing at once, as the platform's own: the host's
            // news of it, read by a later call, are then expected and the
            // folder is not read again.
            dos::FileRemoved(folder, std::string_view(file.host).substr(slash + 1));
            // The removal lasts (an undone install stays undone), but for
            // the TEMP directory's scratch files.
            if (!IsScratchFolder(folder)) SyncHostFolder(folder);
        }
    }
    return result;
}

// 43h with AL 00h: DS:DX's attributes in CX (10h a directory, a drive's root
// included; 01h read-only; 20h archive for a file). Setting them (AL 01h) is
// not served.
CallResult GetAttributes(DOSREGS& regs) {
    CallResult result{0, PathIn(regs.dsdx)};
    if ((regs.ax & 0xFF) != 0) return {DOSERR_INVALID_FUNCTION, result.text};
    dos::Resolved entry = dos::Resolve(result.text, dos::Need::Existing);
    struct stat info;
    if (entry.error) {
        result.error = entry.error == DOSERR_INVALID_DRIVE ? DOSERR_PATH_NOT_FOUND : entry.error;
    } else if (entry.kind == dos::Kind::Directory) {
        regs.cx = 0x10;
    } else if (entry.kind == dos::Kind::File && stat(entry.host.c_str(), &info) == 0) {
        regs.cx = static_cast<WORD>(0x20 | ((info.st_mode & S_IWUSR) ? 0 : 0x01));
    } else {
        result.error = DOSERR_FILE_NOT_FOUND;
    }
    return result;
}

// 47h: DL drive (0 = default, 1 = A:); DS:SI gets the current directory
// without drive and leading backslash, in 64 bytes.
CallResult GetCurDir(DOSREGS& regs) {
    int number = regs.dx & 0xFF;
    char letter = number == 0 ? dos::CurrentDrive() : static_cast<char>('A' + number - 1);
    std::string dir;
    if (number > 26 || !dos::CurrentDirectory(letter, dir) || !regs.dssi) return {DOSERR_INVALID_DRIVE, ""};
    std::memcpy(regs.dssi, dir.c_str(), std::min(dir.size() + 1, kCurDirBuffer));
    static_cast<char*>(regs.dssi)[kCurDirBuffer - 1] = '\0';
    regs.ax = 0x0100;  // DOS's documented value on success
    return {};
}

// 56h: DS:DX file renamed to ES:DI, on the same drive; an existing file of
// the new name is never replaced (access denied).
CallResult Rename(DOSREGS& regs) {
    std::string from = PathIn(regs.dsdx);
    std::string to = PathIn(regs.esdi);
    return {RenameFile(from, to), from + "|" + to};
}

// 5Ah: DS:DX a directory ending in "\", CX attributes; DOS appends the new
// file's name to that buffer (which must hold 13 bytes more) and returns its
// handle, open for reading and writing, in AX.
CallResult CreateTemp(DOSREGS& regs) {
    CallResult result{0, PathIn(regs.dsdx)};
    if (!regs.dsdx) return {DOSERR_PATH_NOT_FOUND, ""};
    TempFile file = CreateTempFile(result.text, regs.cx);
    result.error = file.error;
    if (file.error) return result;
    std::memcpy(static_cast<char*>(regs.dsdx) + result.text.size(), file.name.c_str(), file.name.size() + 1);
    result.text += file.name;
    regs.ax = static_cast<WORD>(file.handle);
    return result;
}

// The DOS path of a handle's file, for the trace.
std::string PathOfHandle(WORD handle) {
    const OpenFile* file = FindFile(handle);
    return file ? file->dos : std::string();
}

// 5Ch: AL 00h locks, 01h unlocks the region of BX's file at CX:DX, SI:DI
// bytes long. Unlocking names exactly a region locked before.
CallResult LockOrUnlock(DOSREGS& regs) {
    CallResult result{0, PathOfHandle(regs.bx)};
    unsigned long offset = (static_cast<unsigned long>(regs.cx) << 16) | regs.dx;
    unsigned long length = (static_cast<unsigned long>(regs.si) << 16) | regs.di;
    switch (regs.ax & 0xFF) {
    case 0: result.error = LockRegion(regs.bx, offset, length); break;
    case 1: result.error = UnlockRegion(regs.bx, offset, length); break;
    default: result.error = DOSERR_INVALID_FUNCTION; break;
    }
    return result;
}

// 68h: BX's file flushed to the disk (the host's fsync).
CallResult Commit(DOSREGS& regs) {
    CallResult result{0, PathOfHandle(regs.bx)};
    const OpenFile* file = FindFile(regs.bx);
    if (!file)
        result.error = DOSERR_INVALID_HANDLE;
    else if (!SyncHostFile(file->fd))
        result.error = DOSERR_WRITE_FAULT;
    return result;
}

struct Function {
    int number;
    CallResult (*serve)(DOSREGS&);
};

const Function kFunctions[] = {
    {0x0E, SelectDisk}, {0x19, GetDisk}, {0x3B, ChangeDir}, {0x41, DeleteFile}, {0x43, GetAttributes},
    {0x47, GetCurDir},  {0x56, Rename},  {0x5A, CreateTemp}, {0x5C, LockOrUnlock}, {0x68, Commit},
};

}  // namespace
}  // namespace platform::kernel

using namespace platform;
using namespace platform::kernel;

void WINAPI DOS3Call(DOSREGS* regs) {
    if (!regs) return;
    dos::CallView view;  // a delete's file and the TEMP check in one look
    WORD ax = regs->ax;
    CallResult result{DOSERR_INVALID_FUNCTION, ""};
    for (const Function& function : kFunctions)
        if (function.number == High(ax)) result = function.serve(*regs);
    regs->carry = result.error ? TRUE : FALSE;
    if (result.error) regs->ax = static_cast<WORD>(result.error);
    trace::Record("DOS3Call", {ax}, result.text, result.error);
}
