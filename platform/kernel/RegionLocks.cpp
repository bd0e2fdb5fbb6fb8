#include "RegionLocks.h"

#include <windows.h>

#include "FileTable.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>

namespace platform::kernel {
namespace {

// Open-file-description locks: they belong to the descriptor, so a second
// handle of this process conflicts as another process does, and they go with
// the descriptor's close and the process's death. A handle that cannot write
// can only take a shared lock on the host, which keeps out writers' locks but
// not another reader's.
bool SetHostLock(const OpenFile& file, short type, const LockedRegion& region) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = static_cast<off_t>(region.offset);
    lock.l_len = static_cast<off_t>(region.length);
    lock.l_pid = 0;
    while (fcntl(file.fd, F_OFD_SETLK, &lock) != 0)
        if (errno != EINTR) return false;
    return true;
}

short LockType(const OpenFile& file) { return file.access == OF_READ ? F_RDLCK : F_WRLCK; }

bool Overlap(const LockedRegion& a, const LockedRegion& b) {
    return a.offset < b.offset + b.length && b.offset < a.offset + a.length;
}

}  // namespace

int LockRegion(int handle, unsigned long offset, unsigned long length) {
    OpenFile* file = FindFile(handle);
    if (!file) return DOSERR_INVALID_HANDLE;
    if (length == 0) return DOSERR_INVALID_FUNCTION;
    LockedRegion region{offset, length};
    // The host would merge a lock with the handle's own; DOS refuses it.
    for (const LockedRegion& held : file->locks)
        if (Overlap(held, region)) return DOSERR_LOCK_VIOLATION;
    if (!SetHostLock(*file, LockType(*file), region)) return DOSERR_LOCK_VIOLATION;
    file->locks.push_back(region);
    return 0;
}

int UnlockRegion(int handle, unsigned long offset, unsigned long length) {
    OpenFile* file = FindFile(handle);
    if (!file) return DOSERR_INVALID_HANDLE;
    auto held = std::find_if(file->locks.begin(), file->locks.end(), [&](const LockedRegion& r) {
        return r.offset == offset && r.length == length;
    });
    if (held == file->locks.end()) return DOSERR_LOCK_VIOLATION;
    if (!SetHostLock(*file, F_UNLCK, *held)) return DOSERR_LOCK_VIOLATION;
    file->locks.erase(held);
    return 0;
}

}  // namespace platform::kernel
