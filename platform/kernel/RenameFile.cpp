#include "RenameFile.h"

#include <windows.h>

#include "dos/DosMachine.h"
#include "FileTable.h"
#include "kernel/HostWrite.h"
#include "trace/FileSteps.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::kernel {
namespace {

std::string FolderOf(const std::string& host) { return host.substr(0, host.rfind('/')); }

int HostError(int hostErrno) {
    switch (hostErrno) {
    case ENOENT: return DOSERR_FILE_NOT_FOUND;
    case EXDEV: return DOSERR_NOT_SAME_DEVICE;
    default: return DOSERR_ACCESS_DENIED;
    }
}

// A link never replaces an existing entry; a host file system without hard
// links gets a rename that refuses to replace one instead.
int PlaceWithoutReplacing(const std::string& from, const std::string& to) {
    steps::Before(steps::Step::Link, to);
    if (link(from.c_str(), to.c_str()) == 0) {
        steps::Before(steps::Step::Unlink, from);
        if (unlink(from.c_str()) == 0) return 0;
        int error = errno;
        steps::Before(steps::Step::Unlink, to);
        unlink(to.c_str());  // the old name stays: undo the new one
        return HostError(error);
    }
    int error = errno;
    if (error != EPERM && error != EOPNOTSUPP && error != EMLINK) return HostError(error);
    steps::Before(steps::Step::Rename, to);
    return renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0
               ? 0 : HostError(errno);
}

// A file open in this task is not renamed, as DOS with SHARE refuses it; nor
// one that went since it was resolved.
bool Busy(const std::string& host) {
    struct stat info;
    return stat(host.c_str(), &info) != 0 || IsOpen(info.st_dev, info.st_ino);
}

}  // namespace

int RenameFile(const std::string& from, const std::string& to) {
    dos::Resolved old = dos::Resolve(from, dos::Need::Existing);
    if (old.error) return old.error == DOSERR_INVALID_DRIVE ? DOSERR_PATH_NOT_FOUND : old.error;
    if (old.kind != dos::Kind::File || Busy(old.host)) return DOSERR_ACCESS_DENIED;
    dos::Resolved target = dos::Resolve(to, dos::Need::Creatable);
    if (target.drive != old.drive) return DOSERR_NOT_SAME_DEVICE;
    if (target.error == DOSERR_ACCESS_DENIED) return DOSERR_ACCESS_DENIED;
    if (target.error) return target.error == DOSERR_NOT_READY ? DOSERR_NOT_READY : DOSERR_PATH_NOT_FOUND;
    if (target.kind != dos::Kind::Missing) return DOSERR_ACCESS_DENIED;  // the new name exists
    int error = PlaceWithoutReplacing(old.host, target.host);
    // The new name, and the old one gone, last through a power cut.
    if (!error) SyncHostFolder(FolderOf(target.host));
    if (!error && FolderOf(old.host) != FolderOf(target.host)) SyncHostFolder(FolderOf(old.host));
    dos::Invalidate(FolderOf(old.host));
    dos::Invalidate(FolderOf(target.host));
    return error;
}

}  // namespace platform::kernel
