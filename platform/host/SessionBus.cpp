#include "host/SessionBus.h"

#include <cstdlib>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace platform::host {

bool SessionBusAutolaunches(const char* address, const char* runtimeDir) {
    if (address) return false;
    if (!runtimeDir || !*runtimeDir) return true;
    // libdbus takes the runtime folder's bus only when it is this user's socket.
    const std::string bus = std::string(runtimeDir) + "/bus";
    struct stat info;
    return !(lstat(bus.c_str(), &info) == 0 && S_ISSOCK(info.st_mode) && info.st_uid == getuid());
}

void KeepSessionBusFromAutolaunching() {
    if (SessionBusAutolaunches(std::getenv("DBUS_SESSION_BUS_ADDRESS"), std::getenv("XDG_RUNTIME_DIR")))
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
}

}  // namespace platform::host
