#include "kernel/ScratchFolder.h"

#include <windows.h>

#include <cstring>

#include "dos/DosMachine.h"

namespace platform {
namespace {

const char* TempValue() {
    for (const char* entry = GetDOSEnvironment(); *entry; entry += std::strlen(entry) + 1)
        if (std::strncmp(entry, "TEMP=", 5) == 0) return entry + 5;
    return nullptr;
}

}  // namespace

bool IsScratchFolder(const std::string& hostDir) {
    const char* temp = TempValue();
    if (!temp || !*temp || hostDir.empty() || dos::ReadyFolder(temp) != hostDir) return false;
    // A TEMP that names the Windows or the system directory is no scratch:
    // what is installed there lasts.
    char windows[256], system[256];
    GetWindowsDirectory(windows, sizeof windows);
    GetSystemDirectory(system, sizeof system);
    return dos::ReadyFolder(windows) != hostDir && dos::ReadyFolder(system) != hostDir;
}

}  // namespace platform
