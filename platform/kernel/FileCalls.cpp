// The DOS file calls on the DOS view. Reads and writes go to the handle's own
// position with pread/pwrite, so seeking costs no system call.
#include <windows.h>

#include "dos/DosMachine.h"
#include "FileTable.h"
#include "trace/FaultState.h"
#include "trace/FileSteps.h"
#include "trace/TraceLog.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::kernel {
namespace {

constexpr int kAccessMask = 0x000F;
constexpr int kShareMask = 0x0070;
constexpr long long kMaxPosition = 0x7FFFFFFF;  // positions are signed 32-bit
constexpr int kReadOnlyAttribute = 0x01;

const UINT kTransferError = static_cast<UINT>(HFILE_ERROR);

int HostAccess(int access) {
    static const int flags[] = {O_RDONLY, O_WRONLY, O_RDWR};
    return flags[access];
}

bool Truncate(int fd, long long size) {
    steps::BeforeOnFd(steps::Step::Truncate, fd);
    return ftruncate(fd, size) == 0;
}

// Opens a resolved regular file. O_NONBLOCK keeps a FIFO that took the
// file's place since the listing from blocking the open. Opens for writing
// check the DOS read-only attribute, for which the owner's write bit stands
// (root included).
int OpenResolved(dos::Resolved&& resolved, int access, int share, bool truncate) {
    if (resolved.error || resolved.kind != dos::Kind::File) return HFILE_ERROR;
    OpenFile file;
    file.fd = open(resolved.host.c_str(), HostAccess(access) | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (file.fd < 0) return HFILE_ERROR;
    file.access = access;
    file.share = share;
    file.dos = std::move(resolved.dos);
    struct stat info;
    bool ok = access == OF_READ || (fstat(file.fd, &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & S_IWUSR));
    ok = ok && SharingAllows(file) && (!truncate || Truncate(file.fd, 0));
    int fd = file.fd;
    int handle = ok ? AddFile(std::move(file)) : -1;
    if (handle < 0) close(fd);
    return handle < 0 ? HFILE_ERROR : handle;
}

int CreateNew(const dos::Resolved& resolved, int attribute) {
    mode_t mode = (attribute & kReadOnlyAttribute) ? 0444 : 0666;
    OpenFile file;
    steps::Before(steps::Step::Create, resolved.host);
    file.fd = open(resolved.host.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (file.fd < 0) return HFILE_ERROR;
    size_t slash = resolved.host.rfind('/');
    std::string folder = resolved.host.substr(0, slash);
    dos::FileMade(folder, std::string_view(resolved.host).substr(slash + 1));
    file.access = OF_READWRITE;
    file.share = OF_SHARE_COMPAT;
    file.dos = resolved.dos;
    int fd = file.fd;
    int handle = AddFile(std::move(file));
    if (handle >= 0) return handle;
    close(fd);
    steps::Before(steps::Step::Unlink, resolved.host);
    unlink(resolved.host.c_str());  // no handle to give: leave nothing behind
    dos::Invalidate(folder);
    return HFILE_ERROR;
}

const std::string& PathOf(const OpenFile* file) {
    static const std::string none;
    return file ? file->dos : none;
}

}  // namespace
}  // namespace platform::kernel

using namespace platform;
using namespace platform::kernel;

HFILE WINAPI _lopen(LPCSTR path, int mode) {
    int access = mode & kAccessMask;
    int share = mode & kShareMask;
    int handle = HFILE_ERROR;
    if (path && access <= OF_READWRITE && share <= OF_SHARE_DENY_NONE)
        handle = OpenResolved(dos::Resolve(path, dos::Need::Existing), access, share, false);
    if (trace::Enabled()) trace::Record("_lopen", {mode}, path ? path : "", handle);
    return static_cast<HFILE>(handle);
}

HFILE WINAPI _lcreat(LPCSTR path, int attribute) {
    int handle = HFILE_ERROR;
    if (path) {
        dos::Resolved file = dos::Resolve(path, dos::Need::Creatable);
        if (!file.error && file.kind == dos::Kind::Missing)
            handle = CreateNew(file, attribute);
        else
            handle = OpenResolved(std::move(file), OF_READWRITE, OF_SHARE_COMPAT, true);
    }
    if (trace::Enabled()) trace::Record("_lcreat", {attribute}, path ? path : "", handle);
    return static_cast<HFILE>(handle);
}

UINT WINAPI _lread(HFILE handle, void _huge* buffer, UINT count) {
    OpenFile* file = FindFile(handle);
    long done = 0;
    if (!file || file->access == OF_WRITE || (!buffer && count)) done = HFILE_ERROR;
    char* out = static_cast<char*>(buffer);
    while (done >= 0 && done < count) {
        ssize_t got = pread(file->fd, out + done, count - done, file->position + done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) done = HFILE_ERROR;
        if (got <= 0) break;
        done += got;
    }
    if (done > 0) file->position += done;
    if (trace::Enabled()) trace::Record("_lread", {count}, PathOf(file), done);
    return done < 0 ? kTransferError : static_cast<UINT>(done);
}

UINT WINAPI _lwrite(HFILE handle, const void _huge* buffer, UINT count) {
    OpenFile* file = FindFile(handle);
    long done = 0;
    if (!file || file->access == OF_READ || (!buffer && count) || faults::TakeWriteFault()) {
        done = HFILE_ERROR;
    } else if (faults::DiskFull()) {
        done = 0;  // the disk takes nothing
    } else if (count == 0) {
        // DOS: a write of nothing sets the file's size to the position.
        if (!Truncate(file->fd, file->position)) done = HFILE_ERROR;
    }
    const char* in = static_cast<const char*>(buffer);
    while (done >= 0 && done < count && !faults::DiskFull()) {
        steps::BeforeOnFd(steps::Step::Write, file->fd);
        ssize_t put = pwrite(file->fd, in + done, count - done, file->position + done);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0 && done == 0 && errno != ENOSPC) done = HFILE_ERROR;
        if (put <= 0) break;
        done += put;
    }
    if (done > 0) file->position += done;
    if (trace::Enabled()) trace::Record("_lwrite", {count}, PathOf(file), done);
    return done < 0 ? kTransferError : static_cast<UINT>(done);
}

LONG WINAPI _llseek(HFILE handle, LONG offset, int origin) {
    OpenFile* file = FindFile(handle);
    long long base = -1;
    struct stat info;
    if (file && origin == 0) base = 0;
    if (file && origin == 1) base = file->position;
    if (file && origin == 2 && fstat(file->fd, &info) == 0) base = info.st_size;
    long long target = base + offset;
    LONG result = HFILE_ERROR;
    if (base >= 0 && target >= 0 && target <= kMaxPosition) {
        file->position = target;
        result = static_cast<LONG>(target);
    }
    if (trace::Enabled()) trace::Record("_llseek", {offset, origin}, PathOf(file), result);
    return result;
}

HFILE WINAPI _lclose(HFILE handle) {
    OpenFile* file = FindFile(handle);
    std::string path = trace::Enabled() ? PathOf(file) : std::string();
    HFILE result = RemoveFile(handle) ? 0 : HFILE_ERROR;
    if (trace::Enabled()) trace::Record("_lclose", {}, path, result);
    return result;
}
