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


}  // namespace

bool WriteNewFile(const std::string& hostPath, const std::string& bytes) {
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
    dos::Invalidate(FolderOf(hostPath));
    return placed;
}

}  // namespace platform::gdi
