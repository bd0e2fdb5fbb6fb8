#include "kernel/GuardedRead.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// Closes the descriptor on every way out.
struct ClosingFd {
    int fd;
    ~ClosingFd() {
        if (fd >= 0) close(fd);
    }
};

}  // namespace

GuardedRead ReadGuarded(const std::string& hostPath, size_t cap, std::string& bytes) {
    bytes.clear();
    // Non-blocking: opening a FIFO for reading would otherwise wait for a writer.
    ClosingFd file{open(hostPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0) return (errno == ENOENT || errno == ENOTDIR) ? GuardedRead::Missing : GuardedRead::Failed;
    struct stat info;
    if (fstat(file.fd, &info) != 0) return GuardedRead::Failed;
    if (!S_ISREG(info.st_mode)) return GuardedRead::NotRegular;
    if (info.st_size < 0 || static_cast<unsigned long long>(info.st_size) > cap) return GuardedRead::TooLarge;
    // The size the file had when opened is all that is read: a file growing
    // meanwhile cannot push the read past the cap, and a complete read needs
    // no further call to find the end.
    std::string buffer(static_cast<size_t>(info.st_size), '\0');
    size_t got = 0;
    while (got < buffer.size()) {
        ssize_t n = read(file.fd, &buffer[got], buffer.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return GuardedRead::Failed;
        if (n == 0) break;  // shrunk meanwhile
        got += static_cast<size_t>(n);
    }
    buffer.resize(got);
    bytes = std::move(buffer);
    return GuardedRead::Ok;
}

}  // namespace platform
