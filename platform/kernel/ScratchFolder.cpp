#include "kernel/ScratchFolder.h"

#include <windows.h>

#include <cstring>

#include "dos/DosMachine.h"
#include "trace/FaultState.h"

namespace platform {
namespace {

// The host folder of a DOS directory; empty when its drive is not ready (it
// is not asked: asking brings the critical-error box) or it is no folder.
std::string HostFolderOf(const char* dosDir) {
    char letter = dosDir[0] && dosDir[1] == ':' ? dosDir[0] : dos::CurrentDrive();
    if (faults::DriveNotReady(letter) || !dos::DriveReady(letter)) return std::string();
    dos::Resolved where = dos::Resolve(dosDir, dos::Need::Existing);
    return where.error == 0 && where.kind == dos::Kind::Directory ? where.host : std::string();
}

const char* TempValue() {
    for (const char* entry = GetDOSEnvironment(); *entry; entry += std::strlen(entry) + 1)
        if (std::strncmp(entry, "TEMP=", 5) == 0) return entry + 5;
    return nullptr;
}

}  // namespace

bool IsScratchFolder(const std::string& hostDir) {
    const char* temp = TempValue();
    if (!temp || !*temp || hostDir.empty() || HostFolderOf(temp) != hostDir) return false;
    // A TEMP that names the Windows or the system directory is no scratch:
    // what is installed there lasts.
    char windows[256], system[256];
    GetWindowsDirectory(windows, sizeof windows);
    GetSystemDirectory(system, sizeof system);
    return HostFolderOf(windows) != hostDir && HostFolderOf(system) != hostDir;
}

}  // namespace platform
