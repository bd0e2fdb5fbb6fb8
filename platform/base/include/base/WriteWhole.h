// Writing a whole buffer to a host file descriptor, resuming interrupted and
// short writes. No faults are injected here: the platform's bookkeeping files
// use it as it stands, the program's files through kernel/HostWrite.h.
#ifndef GLYVANT_PLATFORM_BASE_WRITE_WHOLE_H
#define GLYVANT_PLATFORM_BASE_WRITE_WHOLE_H

#include <cerrno>
#include <cstddef>
#include <string>

#include <unistd.h>

namespace platform {

inline bool WriteWhole(int fd, const std::string& bytes) {
    for (size_t done = 0; done < bytes.size();) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace platform

#endif
