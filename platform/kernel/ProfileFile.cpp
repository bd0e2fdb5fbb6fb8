#include "kernel/ProfileFile.h"

#include "files/GuardedRead.h"
#include "kernel/HostWrite.h"
#include "kernel/TempFiles.h"
#include "trace/FileSteps.h"

#include "dos/DosMachine.h"

#include <windows.h>

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::kernel {
namespace {

bool IsBareName(const std::string& name) {
    return name.find_first_of(":\\/") == std::string::npos;
}

std::string FolderOf(const std::string& host) {
    size_t slash = host.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : host.substr(0, slash);
}

// Closes a host descriptor when it goes out of scope.
class HostFd {
public:
    explicit HostFd(int fd) : fd_(fd) {}
    ~HostFd() { Close(); }
    HostFd(const HostFd&) = delete;
    HostFd& operator=(const HostFd&) = delete;
    int Get() const { return fd_; }
    bool Close() {
        int fd = fd_;
        fd_ = -1;
        return fd < 0 || close(fd) == 0;
    }

private:
    int fd_;
};


// What the host holds under the name a replace writes to: the old file's
// status, or the error of its lstat.
struct OldFile {
    std::string path;
    bool found = false;
    int error = 0;
    struct stat info {};
};

void LookAt(OldFile& old) {
    old.found = lstat(old.path.c_str(), &old.info) == 0;
    old.error = old.found ? 0 : errno;
}

// A profile that is a symbolic link (the resolver only hands out links that
// stay on their drive) is replaced where it points, so the link survives.
// One lstat answers for a plain file; a link costs the walk to its target.
OldFile ReplacedFile(const std::string& host) {
    OldFile old{host};
    LookAt(old);
    if (!old.found || !S_ISLNK(old.info.st_mode)) return old;
    char* real = realpath(host.c_str(), nullptr);
    if (!real) return old;
    old.path = real;
    std::free(real);
    LookAt(old);
    return old;
}

// Whether the old file may be replaced, and the permissions the new one
// gets: those of the old file, or the usual ones (less the umask) for a new one.
bool ReplaceableMode(const OldFile& old, mode_t& mode) {
    if (!old.found) {
        mode = 0666;
        return old.error == ENOENT;
    }
    mode = old.info.st_mode & 07777;
    // A DOS read-only file stays as it is, even where the folder would let
    // a rename replace it; so do folders, links and devices named like one.
    return S_ISREG(old.info.st_mode) && (old.info.st_mode & S_IWUSR) && access(old.path.c_str(), W_OK) == 0;
}

// The bytes are on the disk before the rename gives them the profile's name.
bool WriteTemporary(const std::string& temp, const std::string& bytes, mode_t mode, bool keepMode) {
    steps::Before(steps::Step::Create, temp);
    HostFd fd(open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (fd.Get() < 0) return false;
    if (keepMode && fchmod(fd.Get(), mode) != 0) return false;
    return WriteAllToHost(fd.Get(), bytes) && SyncHostFile(fd.Get()) && fd.Close();
}

bool RenameOver(const std::string& temp, const std::string& file) {
    steps::Before(steps::Step::Rename, file);
    return rename(temp.c_str(), file.c_str()) == 0;
}

}  // namespace

ProfileLocation LocateProfile(const std::string& name) {
    ProfileLocation where;
    std::string dosPath = name;
    if (IsBareName(name)) {
        char windows[256];
        UINT length = GetWindowsDirectory(windows, sizeof windows);
        dosPath = std::string(windows, length < sizeof windows ? length : 0) + "\\" + name;
    }
    dos::Resolved resolved = dos::Resolve(dosPath, dos::Need::Creatable);
    where.error = resolved.error;
    if (resolved.error == 0) {
        where.host = resolved.host;
        where.hostDir = FolderOf(resolved.host);
    }
    return where;
}

ProfileRead ReadProfile(const std::string& host, std::string& bytes) {
    return ToProfileRead(ReadGuarded(host, kMaxProfileBytes, bytes));
}

ProfileRead ToProfileRead(GuardedRead read) {
    switch (read) {
    case GuardedRead::Ok: return ProfileRead::Ok;
    case GuardedRead::Missing: return ProfileRead::Missing;
    case GuardedRead::TooLarge: return ProfileRead::TooLarge;
    default: return ProfileRead::Failed;
    }
}

bool ReplaceProfile(const ProfileLocation& where, const std::string& bytes) {
    if (bytes.size() > kMaxProfileBytes) return false;
    OldFile old = ReplacedFile(where.host);
    const std::string& file = old.path;
    mode_t mode = 0;
    if (!ReplaceableMode(old, mode)) return false;
    std::string temp = TempFileFor(file);
    bool done = WriteTemporary(temp, bytes, mode, old.found) && RenameOver(temp, file);
    if (!done) {
        steps::Before(steps::Step::Unlink, temp);
        unlink(temp.c_str());
        return false;
    }
    SyncHostFolder(FolderOf(file));  // the rename itself lasts; the new file is in place either way
    dos::Invalidate(FolderOf(file));
    if (FolderOf(file) != where.hostDir) dos::Invalidate(where.hostDir);
    return true;
}

ProfileLock::ProfileLock(const std::string& hostDir)
    : fd_(open(hostDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    // Best effort: where the folder cannot be locked, the write goes on alone.
    if (fd_ >= 0) {
        while (flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
}

ProfileLock::~ProfileLock() {
    if (fd_ >= 0) close(fd_);  // closing releases the lock
}

}  // namespace platform::kernel
