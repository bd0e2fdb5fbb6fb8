#include "kernel/HostWrite.h"

#include "dos/AliasStore.h"

#include "trace/FaultState.h"
#include "trace/FileSteps.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

bool WriteAllToHost(int fd, const std::string& bytes) {
    if (faults::TakeWriteFault() || faults::DiskFull()) return false;
    for (size_t done = 0; done < bytes.size();) {
        steps::BeforeOnFd(steps::Step::Write, fd);
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// A committed file may name a DOS path through an alias: the alias files go
// to the disk first.
bool SyncHostFile(int fd) {
    dos::CommitAliases();
    steps::BeforeOnFd(steps::Step::Fsync, fd);
    return fsync(fd) == 0;
}

bool SyncHostFolder(const std::string& hostDir) {
    dos::CommitAliases();
    int fd = open(hostDir.empty() ? "." : hostDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    steps::Before(steps::Step::Fsync, hostDir);
    bool synced = fsync(fd) == 0;
    close(fd);
    return synced;
}

}  // namespace platform
