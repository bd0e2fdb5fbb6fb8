// Writing a new .FOT file whole or not at all.
#include <cerrno>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "dos/DosMachine.h"
#include "gdi/FontResources.h"
#include "kernel/HostWrite.h"

namespace platform::gdi {
namespace {

std::string FolderOf(const std::string& host) {
    size_t slash = host.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : host.substr(0, slash);
}

std::string TemporaryName(const std::string& host) {
    static unsigned counter = 0;
    return FolderOf(host) + "/.fot." + std::to_string(getpid()) + "-" + std::to_string(++counter) +
           ".tmp";
}

enum class Unnamed { Placed, NotPlaced, Unsupported };

// Written into a file of no name in the folder, which then gets its name in
// one step (O_TMPFILE, linked through /proc): no temporary name ever shows in
// the folder, and nothing is left behind if the process dies. Unsupported
// where the host has no O_TMPFILE or no /proc; a failed write, or a file of
// that name there first, is NotPlaced.
Unnamed WriteUnnamed(const std::string& folder, const std::string& hostPath, const std::string& bytes) {
    int fd = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0) return Unnamed::Unsupported;
    Unnamed result = Unnamed::NotPlaced;
    if (WriteAllToHost(fd, bytes)) {
        std::string self = "/proc/self/fd/" + std::to_string(fd);
        if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, hostPath.c_str(), AT_SYMLINK_FOLLOW) == 0)
            result = Unnamed::Placed;
        else if (errno != EEXIST)
            result = Unnamed::Unsupported;
    }
    close(fd);
    return result;
}

std::string BaseOf(const std::string& host) { return host.substr(host.rfind('/') + 1); }
}  // namespace

bool WriteNewFile(const std::string& hostPath, const std::string& bytes) {
    std::string folder = FolderOf(hostPath);
    switch (WriteUnnamed(folder, hostPath, bytes)) {
    case Unnamed::Placed:
        dos::FileMade(folder, BaseOf(hostPath));
        return true;
    case Unnamed::NotPlaced:
        return false;  // never written over, nothing left
    case Unnamed::Unsupported:
        break;
    }
    std::string temp = TemporaryName(hostPath);
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    // No flush to the disk: the file carries its own checksum, so one torn by
    // a crash is refused when it is read, never trusted.
    bool written = WriteAllToHost(fd, bytes);
    written = close(fd) == 0 && written;
    // link() never replaces: a file that appeared meanwhile is kept. Host
    // file systems without hard links get a rename, after the same check.
    bool placed = false;
    if (written) {
        placed = link(temp.c_str(), hostPath.c_str()) == 0;
        if (!placed && errno != EEXIST && access(hostPath.c_str(), F_OK) != 0)
            placed = rename(temp.c_str(), hostPath.c_str()) == 0;
    }
    unlink(temp.c_str());
    dos::Invalidate(folder);
    return placed;
}

}  // namespace platform::gdi
