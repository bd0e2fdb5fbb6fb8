#include "kernel/HostWrite.h"

#include "base/WriteWhole.h"
#include "trace/FaultState.h"

namespace platform {

bool WriteAllToHost(int fd, const std::string& bytes) {
    if (faults::TakeWriteFault() || faults::DiskFull()) return false;
    return WriteWhole(fd, bytes);
}

}  // namespace platform
