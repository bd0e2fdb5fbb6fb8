#include "kernel/TempFiles.h"

#include <platform_ext.h>

#include "dos/AliasStore.h"
#include "dos/DosMachine.h"
#include "TempFolderRecord.h"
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

std::string TempFileFor(const std::string& hostTarget) {
    PrepareTempFolder(FolderOf(hostTarget));
    return TempNameFor(hostTarget);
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
        std::string host = dos::ReadyFolder(dosDir);
        // A listing read on the way to the folder must not show what is gone.
        if (!host.empty()) Sweep(host);
    }
    for (const std::string& own : {dos::AliasStoreFolder(), dos::DataFolder()}) RemoveStaleTempFilesIn(own);
    kernel::SweepRecordedFolders(SweepRecorded);
}

}  // namespace platform
