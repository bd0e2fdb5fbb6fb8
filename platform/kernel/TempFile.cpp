#include "kernel/TempFile.h"

#include <windows.h>

#include "base/AsciiCase.h"
#include "dos/DosMachine.h"
#include "kernel/FileTable.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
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

bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// The process id in a host name of this naming; false for any other name.
bool ParseHostName(const char* name, unsigned& pid) {
    if (std::strlen(name) != 12 || name[0] != '~' || (name[1] != 'g' && name[1] != 'G') ||
        name[8] != '.')
        return false;
    for (int i : {2, 3, 4, 5, 6, 7, 9, 10, 11})
        if (!IsHex(name[i])) return false;
    pid = static_cast<unsigned>(std::strtoul(std::string(name + 2, 6).c_str(), nullptr, 16));
    return true;
}

// A process that no longer runs: kill(pid, 0) says there is no such process.
bool Gone(unsigned pid) {
    if (pid == 0 || pid == static_cast<unsigned>(getpid())) return false;
    return kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// Removes the regular files of this naming whose process is gone, such as a
// partial copy that a killed run left in a target directory.
void SweepStale(const std::string& hostDir) {
    DIR* dir = opendir(hostDir.c_str());
    if (!dir) return;
    bool removed = false;
    while (dirent* entry = readdir(dir)) {
        unsigned pid = 0;
        if (!ParseHostName(entry->d_name, pid) || !Gone(pid)) continue;
        std::string host = (hostDir.back() == '/' ? hostDir : hostDir + "/") + entry->d_name;
        struct stat info;
        if (lstat(host.c_str(), &info) == 0 && S_ISREG(info.st_mode) && unlink(host.c_str()) == 0)
            removed = true;
    }
    closedir(dir);
    if (removed) dos::Invalidate(hostDir);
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
    SweepStale(folder.host);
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
