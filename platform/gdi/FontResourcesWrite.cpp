// Writing a new .FOT file whole or not at all, and lasting once written: its
// bytes reach the disk before it gets its name, and the folder's new entry
// after; in the TEMP directory, whose files are scratch, neither is flushed.
#include <cerrno>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "dos/DosMachine.h"
#include "FontResources.h"
#include "kernel/HostWrite.h"
#include "kernel/ScratchFolder.h"
#include "kernel/TempFiles.h"
#include "trace/FileSteps.h"

namespace platform::gdi {
namespace {

std::string FolderOf(const std::string& host) {
    size_t slash = host.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : host.substr(0, slash);
}

enum class Unnamed { Placed, NotPlaced, Unsupported };

// Written (and flushed, when it is to last) into a file of no name in the
// folder, which then gets its name in one step (O_TMPFILE, linked through
// /proc): no temporary name ever shows in the folder, and nothing is left
// behind if the process dies. Unsupported
// where the host has no O_TMPFILE or no /proc; a failed write or flush, or a
// file of that name there first, is NotPlaced.
Unnamed WriteUnnamed(const std::string& folder, const std::string& hostPath, const std::string& bytes,
                     bool lasting) {
    steps::Before(steps::Step::Create, folder);
    int fd = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0) return Unnamed::Unsupported;
    Unnamed result = Unnamed::NotPlaced;
    if (WriteAllToHost(fd, bytes) && (!lasting || SyncHostFile(fd))) {
        std::string self = "/proc/self/fd/" + std::to_string(fd);
        steps::Before(steps::Step::Link, hostPath);
        if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, hostPath.c_str(), AT_SYMLINK_FOLLOW) == 0)
            result = Unnamed::Placed;
        else if (errno != EEXIST)
            result = Unnamed::Unsupported;
    }
    close(fd);
    return result;
}

// Under a temporary name of the platform's, which a killed run leaves for the
// start to sweep away; link() never replaces, so a file that appeared
// meanwhile is kept. Host file systems without hard links get a rename,
// after the same check.
bool WriteNamed(const std::string& hostPath, const std::string& bytes, bool lasting) {
    std::string temp = TempFileFor(hostPath);
    steps::Before(steps::Step::Create, temp);
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool written = WriteAllToHost(fd, bytes) && (!lasting || SyncHostFile(fd));
    written = close(fd) == 0 && written;
    bool placed = false;
    if (written) {
        steps::Before(steps::Step::Link, hostPath);
        placed = link(temp.c_str(), hostPath.c_str()) == 0;
        if (!placed && errno != EEXIST && access(hostPath.c_str(), F_OK) != 0) {
            steps::Before(steps::Step::Rename, hostPath);
            placed = rename(temp.c_str(), hostPath.c_str()) == 0;
        }
    }
    steps::Before(steps::Step::Unlink, temp);
    unlink(temp.c_str());
    return placed;
}

std::string BaseOf(const std::string& host) { return host.substr(host.rfind('/') + 1); }
}  // namespace

bool WriteNewFile(const std::string& hostPath, const std::string& bytes) {
    std::string folder = FolderOf(hostPath);
    const bool lasting = !IsScratchFolder(folder);
    switch (WriteUnnamed(folder, hostPath, bytes, lasting)) {
    case Unnamed::Placed:
        if (lasting) SyncHostFolder(folder);
        dos::FileMade(folder, BaseOf(hostPath));
        return true;
    case Unnamed::NotPlaced:
        return false;  // never written over, nothing left
    case Unnamed::Unsupported:
        break;
    }
    bool placed = WriteNamed(hostPath, bytes, lasting);
    if (placed && lasting) SyncHostFolder(folder);
    dos::Invalidate(folder);
    return placed;
}

}  // namespace platform::gdi
