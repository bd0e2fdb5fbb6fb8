#include "kernel/TempFiles.h"

#include <platform_ext.h>

#include "dos/AliasStore.h"
#include "dos/DosMachine.h"
#include "kernel/TempFolderRecord.h"
#include "trace/FaultState.h"
#include "trace/FileSteps.h"

#include <windows.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <unordered_set>

#include <dirent.h>
#include <signal.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr std::string_view kSuffix = ".tmp";

std::string FolderOf(const std::string& host) {
    size_t slash = host.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : host.substr(0, slash);
}

// Folders this process has readied for its temporary files.
std::unordered_set<std::string>& ReadiedFolders() {
    static auto* readied = new std::unordered_set<std::string>;
    return *readied;
}

// A positive decimal number without sign or leading zero, as the writer
// prints it.
bool Number(std::string_view digits, unsigned long long& value) {
    if (digits.empty() || digits.size() > 19 || digits[0] == '0') return false;
    value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// DOS function 5Ah's naming: "~g", six hex digits of the pid, a dot, three
// of a counter (either case: the DOS view may show it upper case).
bool IsDosTempName(std::string_view name, pid_t& maker) {
    if (name.size() != 12 || name[0] != '~' || (name[1] != 'g' && name[1] != 'G') || name[8] != '.') return false;
    unsigned pid = 0;
    for (size_t i = 2; i < 12; ++i) {
        if (i == 8) continue;
        int digit = HexDigit(name[i]);
        if (digit < 0) return false;
        if (i < 8) pid = pid * 16 + static_cast<unsigned>(digit);
    }
    maker = static_cast<pid_t>(pid);
    return maker > 0;
}

// ".<name>.<pid>-<counter>.tmp", the name not empty; read from the end, as
// the name may hold dots of its own.
bool IsDotTempName(std::string_view fileName, pid_t& maker) {
    if (fileName.size() < kSuffix.size() || fileName[0] != '.') return false;
    if (fileName.substr(fileName.size() - kSuffix.size()) != kSuffix) return false;
    fileName.remove_suffix(kSuffix.size());
    size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos || dot < 2) return false;
    std::string_view mark = fileName.substr(dot + 1);
    size_t dash = mark.find('-');
    unsigned long long pid = 0, count = 0;
    if (dash == std::string_view::npos || !Number(mark.substr(0, dash), pid) || !Number(mark.substr(dash + 1), count))
        return false;
    maker = static_cast<pid_t>(pid);
    return static_cast<unsigned long long>(maker) == pid && maker > 0;
}

// The host folder of a DOS directory, or empty when its drive is not ready
// (asking would bring the critical-error box at start) or it is no folder.
std::string HostFolder(const std::string& dosDir) {
    char letter = dosDir.size() >= 2 && dosDir[1] == ':' ? dosDir[0] : dos::CurrentDrive();
    if (faults::DriveNotReady(letter) || !dos::DriveReady(letter)) return std::string();
    dos::Resolved where = dos::Resolve(dosDir, dos::Need::Existing);
    return where.error == 0 && where.kind == dos::Kind::Directory ? where.host : std::string();
}

std::string TempDirectory() {
    for (const char* entry = GetDOSEnvironment(); *entry; entry += std::strlen(entry) + 1)
        if (std::strncmp(entry, "TEMP=", 5) == 0) return entry + 5;
    return std::string();
}

// A sweep whose removals the DOS view sees at once.
int Sweep(const std::string& hostDir, std::vector<pid_t>* liveMakers = nullptr) {
    int removed = RemoveStaleTempFilesIn(hostDir, liveMakers);
    if (removed > 0) dos::Invalidate(hostDir);
    return removed;
}

std::vector<pid_t> SweepRecorded(const std::string& hostDir) {
    std::vector<pid_t> live;
    Sweep(hostDir, &live);
    return live;
}

}  // namespace

void PrepareTempFolder(const std::string& hostDir) {
    if (!ReadiedFolders().insert(hostDir).second) return;
    kernel::RecordTempFolder(hostDir);
    Sweep(hostDir);
}

std::string TempNameFor(const std::string& hostTarget) {
    static unsigned long counter = 0;
    std::string folder = FolderOf(hostTarget);
    std::string name = hostTarget.substr(hostTarget.rfind('/') + 1);
    return (folder == "/" ? "" : folder) + "/." + name + "." + std::to_string(getpid()) + "-" +
           std::to_string(++counter) + std::string(kSuffix);
}

std::string TempFileFor(const std::string& hostTarget) {
    PrepareTempFolder(FolderOf(hostTarget));
    return TempNameFor(hostTarget);
}

bool IsPlatformTempName(std::string_view fileName, pid_t& maker) {
    return IsDotTempName(fileName, maker) || IsDosTempName(fileName, maker);
}

bool ProcessRuns(pid_t pid) { return pid == getpid() || kill(pid, 0) == 0 || errno != ESRCH; }

int RemoveStaleTempFilesIn(const std::string& hostDir, std::vector<pid_t>* liveMakers) {
    int removed = 0;
    DIR* dir = opendir(hostDir.c_str());
    if (!dir) return 0;
    while (const dirent* item = readdir(dir)) {
        pid_t maker = 0;
        if (item->d_type != DT_REG && item->d_type != DT_UNKNOWN) continue;
        if (!IsPlatformTempName(item->d_name, maker)) continue;
        if (ProcessRuns(maker)) {
            if (liveMakers) liveMakers->push_back(maker);
            continue;
        }
        steps::Before(steps::Step::Unlink, (hostDir == "/" ? "" : hostDir) + "/" + item->d_name);
        if (unlinkat(dirfd(dir), item->d_name, 0) == 0) ++removed;
    }
    closedir(dir);
    return removed;
}

void ForgetTempFolders() { ReadiedFolders().clear(); }

void RemoveStaleTempFiles() {
    char windows[256], system[256];
    GetWindowsDirectory(windows, sizeof windows);
    GetSystemDirectory(system, sizeof system);
    for (const std::string& dosDir : {std::string(windows), std::string(system), TempDirectory()}) {
        if (dosDir.empty()) continue;
        std::string host = HostFolder(dosDir);
        // A listing read on the way to the folder must not show what is gone.
        if (!host.empty()) Sweep(host);
    }
    for (const std::string& own : {dos::AliasStoreFolder(), dos::DataFolder()}) RemoveStaleTempFilesIn(own);
    kernel::SweepRecordedFolders(SweepRecorded);
}

}  // namespace platform
