#include "kernel/HostWrite.h"

#include "trace/FaultState.h"

#include <cerrno>

#include <unistd.h>

namespace platform {

bool WriteAllToHost(int fd, const std::string& bytes) {
    if (faults::TakeWriteFault() || faults::DiskFull()) return false;
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace platform
