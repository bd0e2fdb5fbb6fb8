#include "TempFolderRecord.h"

#include <platform_ext.h>

#include "base/WriteWhole.h"
#include "dos/DosMachine.h"
#include "files/GuardedRead.h"
#include "kernel/HostWrite.h"
#include "kernel/TempFiles.h"
#include "trace/FileSteps.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::kernel {
namespace {

// Some thousand folders; a larger record is not trusted.
constexpr size_t kMaxRecordBytes = 256 * 1024;
constexpr std::string_view kRecordName = "tempdirs";

using Line = RecordedFolder;

bool Damaged(std::vector<Line>& lines) {
    lines.clear();
    return false;
}

std::string RecordFile() { return dos::DataFolder() + "/" + std::string(kRecordName); }

void MakeFolder(const std::string& path) {
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        mkdir(path.substr(0, slash).c_str(), 0777);
    mkdir(path.c_str(), 0777);
}

// The exclusive lock on the data folder, held across one append or one
// sweep and rewrite, so that no process loses another's lines.
class RecordLock {
public:
    explicit RecordLock(bool create) {
        std::string folder = dos::DataFolder();
        fd_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0 && errno == ENOENT && create) {
            MakeFolder(folder);
            fd_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        }
        while (fd_ >= 0 && flock(fd_, LOCK_EX) != 0) {
            if (errno == EINTR) continue;
            close(fd_);
            fd_ = -1;
        }
    }
    ~RecordLock() {
        if (fd_ >= 0) close(fd_);  // closing releases the lock
    }
    RecordLock(const RecordLock&) = delete;
    RecordLock& operator=(const RecordLock&) = delete;
    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

std::string RealPath(const std::string& path) {
    char* real = realpath(path.c_str(), nullptr);
    if (!real) return std::string();
    std::string result = real;
    std::free(real);
    return result;
}

bool Inside(const std::string& folder, const std::string& root) {
    if (root.empty()) return false;
    if (root == "/") return true;
    return folder.compare(0, root.size(), root) == 0 && (folder.size() == root.size() || folder[root.size()] == '/');
}

// A folder the record may name: an existing folder, named by its real path
// (no link on the way that could lead elsewhere), inside a mapped drive's
// host folder or the data folder.
bool Trusted(const std::string& folder) {
    struct stat info;
    if (folder.empty() || folder[0] != '/' || RealPath(folder) != folder) return false;
    if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
    if (Inside(folder, RealPath(dos::DataFolder()))) return true;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        std::string root = DriveRoot(letter);
        if (!root.empty() && Inside(folder, RealPath(root))) return true;
    }
    return false;
}

// The record as the sweep leaves it: each trusted folder once for each
// running process that recorded it or has a temporary file in it, in the
// order the folders were first recorded.
std::string Kept(const std::vector<Line>& lines, FolderSweep sweep) {
    std::vector<std::string> folders;
    for (const Line& line : lines)
        if (std::find(folders.begin(), folders.end(), line.folder) == folders.end()) folders.push_back(line.folder);
    std::string kept;
    for (const std::string& folder : folders) {
        if (!Trusted(folder)) continue;
        std::vector<pid_t> live = sweep(folder);
        for (const Line& line : lines)
            if (line.folder == folder && ProcessRuns(line.pid)) live.push_back(line.pid);
        std::sort(live.begin(), live.end());
        live.erase(std::unique(live.begin(), live.end()), live.end());
        for (pid_t pid : live) kept += TempFolderLine({pid, folder});
    }
    return kept;
}

// Replaces the record whole: a kill at any step leaves the old one or the new.
void Rewrite(const std::string& file, const std::string& bytes) {
    if (bytes.empty()) {
        steps::Before(steps::Step::Unlink, file);
        if (unlink(file.c_str()) == 0) SyncHostFolder(dos::DataFolder());
        return;
    }
    std::string temp = TempNameFor(file);
    steps::Before(steps::Step::Create, temp);
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return;
    steps::BeforeOnFd(steps::Step::Write, fd);
    bool written = WriteWhole(fd, bytes) && SyncHostFile(fd);
    written = close(fd) == 0 && written;
    if (written) steps::Before(steps::Step::Rename, file);
    if (written && rename(temp.c_str(), file.c_str()) == 0) {
        SyncHostFolder(dos::DataFolder());
        return;
    }
    steps::Before(steps::Step::Unlink, temp);
    unlink(temp.c_str());
}

// Appends one line, on the disk before the caller goes on.
void Append(const std::string& file, const std::string& line) {
    int fd = open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    bool made = false;
    if (fd < 0 && errno == ENOENT) {
        steps::Before(steps::Step::Create, file);
        fd = open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
        made = true;
    }
    if (fd < 0) return;
    steps::BeforeOnFd(steps::Step::Write, fd);
    bool written = WriteWhole(fd, line) && SyncHostFile(fd);
    close(fd);
    if (written && made) SyncHostFolder(dos::DataFolder());
}

}  // namespace

bool ParseTempFolderRecord(std::string_view bytes, std::vector<RecordedFolder>& lines) {
    lines.clear();
    while (!bytes.empty()) {
        size_t end = bytes.find('\n');
        size_t space = bytes.find(' ');
        if (end == std::string_view::npos || space == 0 || space > end || space > 10 || bytes[0] == '0')
            return Damaged(lines);
        Line line;
        long long pid = 0;
        for (char c : bytes.substr(0, space)) {
            if (c < '0' || c > '9') return Damaged(lines);
            pid = pid * 10 + (c - '0');
        }
        line.pid = static_cast<pid_t>(pid);
        if (line.pid != pid) return Damaged(lines);
        line.folder = std::string(bytes.substr(space + 1, end - space - 1));
        if (line.pid <= 0 || line.folder.empty() || line.folder[0] != '/' ||
            line.folder.find('\0') != std::string::npos)
            return Damaged(lines);
        lines.push_back(std::move(line));
        bytes.remove_prefix(end + 1);
    }
    return true;
}

std::string TempFolderLine(const RecordedFolder& line) {
    return std::to_string(line.pid) + " " + line.folder + "\n";
}

void RecordTempFolder(const std::string& hostDir) {
    std::string folder = RealPath(hostDir);
    if (folder.empty() || folder.find('\n') != std::string::npos) return;
    RecordLock lock(true);
    if (lock.Held()) Append(RecordFile(), TempFolderLine({getpid(), folder}));
}

void SweepRecordedFolders(FolderSweep sweep) {
    std::string file = RecordFile();
    if (access(file.c_str(), F_OK) != 0) return;  // nothing recorded: no lock to wait for
    RecordLock lock(false);
    if (!lock.Held()) return;
    std::string bytes;
    GuardedRead read = ReadGuarded(file, kMaxRecordBytes, bytes);
    if (read == GuardedRead::Missing) return;
    std::vector<Line> lines;
    if (read == GuardedRead::Ok) ParseTempFolderRecord(bytes, lines);  // else: damaged, names nothing
    std::string kept = Kept(lines, sweep);
    if (read != GuardedRead::Ok || kept != bytes || kept.empty()) Rewrite(file, kept);
}

}  // namespace platform::kernel
