#include "CanonicalPath.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

namespace platform::dos {
namespace {

bool ByRealpath(const std::string& path, std::string& real) {
    char* resolved = realpath(path.c_str(), nullptr);
    if (!resolved) return false;
    real = resolved;
    std::free(resolved);
    return true;
}

// The kernel names what an open descriptor leads to: opening the path once
// (O_PATH: nothing is read, a FIFO does not block) and reading that name
// replaces realpath's look at every component. Where that name is not a
// plain path (no /proc, an entry out of this process's view), realpath
// decides.
bool Canonical(const std::string& path, int flags, std::string& real, struct stat* info) {
    int fd = open(path.c_str(), O_PATH | O_CLOEXEC | flags);
    if (fd < 0) return false;
    bool statted = !info || fstat(fd, info) == 0;
    char link[32];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char name[4096];
    ssize_t length = readlink(link, name, sizeof name);
    close(fd);
    if (!statted) return false;
    std::string_view named(name, length > 0 ? static_cast<size_t>(length) : 0);
    constexpr std::string_view kDeleted = " (deleted)";
    bool plain = length > 0 && static_cast<size_t>(length) < sizeof name && name[0] == '/' &&
                 !(named.size() >= kDeleted.size() && named.substr(named.size() - kDeleted.size()) == kDeleted);
    if (!plain) return ByRealpath(path, real);
    real.assign(named);
    return true;
}

}  // namespace

bool CanonicalPath(const std::string& path, std::string& real, struct stat* info) {
    return Canonical(path, 0, real, info);
}

bool CanonicalFolderPath(const std::string& path, std::string& real) {
    return Canonical(path, O_DIRECTORY, real, nullptr);
}

}  // namespace platform::dos
