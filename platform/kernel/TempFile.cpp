#include "TempFile.h"

#include <windows.h>

#include "base/AsciiCase.h"
#include "dos/DosMachine.h"
#include "FileTable.h"
#include "kernel/TempFiles.h"
#include "trace/FileSteps.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::kernel {
namespace {

constexpr int kReadOnlyAttribute = 0x01;
constexpr unsigned kPidMask = 0xFFFFFF;  // six hex digits; Linux pids fit in 22 bits
constexpr unsigned kCounterNames = 0x1000;  // three hex digits

// The host name of one file: "~g" + pid + "." + counter, lower case as the
// files the program creates are named on the host.
std::string HostName(unsigned pid, unsigned counter) {
    char name[16];
    std::snprintf(name, sizeof name, "~g%06x.%03x", pid & kPidMask, counter % kCounterNames);
    return name;
}

int OpenError(int hostErrno) {
    if (hostErrno == EMFILE || hostErrno == ENFILE) return DOSERR_TOO_MANY_FILES;
    return DOSERR_ACCESS_DENIED;
}

bool EndsAsDirectory(const std::string& dir) {
    return dir.empty() || dir.back() == '\\' || dir.back() == '/' || dir.back() == ':';
}

// The folder itself; an empty directory is the current one.
dos::Resolved ResolveFolder(const std::string& dosDir) {
    return dos::Resolve(dosDir.empty() ? "." : dosDir, dos::Need::Existing);
}

// Creates one name exclusively; error 0 with the handle, or EEXIST in
// hostErrno when the name is taken.
TempFile CreateNamed(const std::string& dosPath, const std::string& name, int attributes, int& hostErrno) {
    TempFile result;
    hostErrno = 0;
    dos::Resolved file = dos::Resolve(dosPath, dos::Need::Creatable);
    if (file.error) {
        result.error = DOSERR_PATH_NOT_FOUND;  // too long for DOS, or the folder went
        return result;
    }
    if (file.kind != dos::Kind::Missing) {
        hostErrno = EEXIST;
        return result;
    }
    mode_t mode = (attributes & kReadOnlyAttribute) ? 0444 : 0666;
    OpenFile open;
    steps::Before(steps::Step::Create, file.host);
    open.fd = ::open(file.host.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    std::string folder = file.host.substr(0, file.host.rfind('/'));
    if (open.fd < 0) {
        hostErrno = errno;
        if (hostErrno != EEXIST) result.error = OpenError(hostErrno);
        dos::Invalidate(folder);  // a name taken behind the listing's back
        return result;
    }
    dos::Invalidate(folder);
    open.access = OF_READWRITE;
    open.share = OF_SHARE_COMPAT;
    open.dos = file.dos;
    int fd = open.fd;
    result.handle = AddFile(std::move(open));
    if (result.handle < 0) {
        close(fd);
        steps::Before(steps::Step::Unlink, file.host);
        unlink(file.host.c_str());  // no handle to give: leave nothing behind
        dos::Invalidate(folder);
        result.error = DOSERR_TOO_MANY_FILES;
        return result;
    }
    result.name = name;
    return result;
}

}  // namespace

TempFile CreateTempFile(const std::string& dosDir, int attributes) {
    TempFile result;
    dos::Resolved folder = ResolveFolder(dosDir);
    result.error = folder.error;
    if (result.error == DOSERR_INVALID_DRIVE || result.error == DOSERR_FILE_NOT_FOUND ||
        (!result.error && (!EndsAsDirectory(dosDir) || folder.kind != dos::Kind::Directory)))
        result.error = DOSERR_PATH_NOT_FOUND;
    if (result.error) return result;
    PrepareTempFolder(folder.host);
    static unsigned counter = 0;
    unsigned pid = static_cast<unsigned>(getpid());
    for (unsigned tries = 0; tries < kCounterNames; ++tries) {
        std::string name = AsciiUpper(HostName(pid, counter++));
        int hostErrno = 0;
        result = CreateNamed(dosDir + name, name, attributes, hostErrno);
        if (hostErrno != EEXIST) return result;
    }
    result.error = DOSERR_ACCESS_DENIED;  // every name of this process is taken
    return result;
}

}  // namespace platform::kernel
