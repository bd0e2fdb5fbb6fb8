#include "PresentMark.h"

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform::host {
namespace {

// The whole line in one write, so a reader never sees half of it; 0 or errno.
int WriteLine(const std::string& path, const char* line, int length) {
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    int error = write(fd, line, length) == length ? 0 : errno ? errno : EIO;
    if (close(fd) != 0 && error == 0) error = errno;
    return error;
}

}  // namespace

PresentMark::PresentMark() {
    if (const char* path = std::getenv("GLYVANT_MARK_PRESENT"); path && *path) path_ = path;
}

void PresentMark::Presented() {
    if (path_.empty()) return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[48];
    int length = std::snprintf(line, sizeof line, "presented %lld\n",
                               static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    if (int error = WriteLine(path_, line, length))
        std::fprintf(stderr, "Glyvant could not write the present mark to %s: %s\n", path_.c_str(),
                     std::strerror(error));
    path_.clear();
}

}  // namespace platform::host
