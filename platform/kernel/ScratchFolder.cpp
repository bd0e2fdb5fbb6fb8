#include "kernel/ScratchFolder.h"

#include <windows.h>

#include <cstring>

#include "dos/DosMachine.h"
#include "trace/FaultState.h"

namespace platform {

bool IsScratchFolder(const std::string& hostDir) {
    const char* temp = nullptr;
    for (const char* entry = GetDOSEnvironment(); *entry; entry += std::strlen(entry) + 1)
        if (std::strncmp(entry, "TEMP=", 5) == 0) temp = entry + 5;
    if (!temp || !*temp) return false;
    // A drive that is not ready is not asked: asking brings the critical-error box.
    char letter = temp[0] && temp[1] == ':' ? temp[0] : dos::CurrentDrive();
    if (faults::DriveNotReady(letter) || !dos::DriveReady(letter)) return false;
    dos::Resolved where = dos::Resolve(temp, dos::Need::Existing);
    return where.error == 0 && where.kind == dos::Kind::Directory && where.host == hostDir;
}

}  // namespace platform
