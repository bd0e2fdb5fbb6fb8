#include "DisplayConnection.h"

#include <SDL_syswm.h>
#include <dlfcn.h>
#include <poll.h>

#include <type_traits>

#include "host/Host.h"
#include "QuitSignals.h"

namespace platform::host {

static_assert(std::is_same_v<decltype(SdlLibrary::GetWindowWMInfo), decltype(&::SDL_GetWindowWMInfo)>,
              "the library's call is declared as SDL declares it");

// Xlib's calls, taken from the library SDL has loaded (it is never loaded here).
struct DisplayConnection::Calls {
    decltype(&::XEventsQueued) eventsQueued = nullptr;
    decltype(&::XConnectionNumber) connectionNumber = nullptr;
};

const DisplayConnection::Calls* DisplayConnection::XlibCalls() {
    static const Calls* calls = []() -> const Calls* {
        void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL | RTLD_NOLOAD);
        if (!library) return nullptr;
        static Calls found;
        found.eventsQueued = reinterpret_cast<decltype(found.eventsQueued)>(dlsym(library, "XEventsQueued"));
        found.connectionNumber =
            reinterpret_cast<decltype(found.connectionNumber)>(dlsym(library, "XConnectionNumber"));
        return found.eventsQueued && found.connectionNumber ? &found : nullptr;
    }();
    return calls;
}

bool DisplayConnection::Open(const SdlLibrary& sdl, SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || sdl.GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11 ||
        !info.info.x11.display)
        return false;
    const Calls* calls = XlibCalls();
    // SDL's own handlers turn a signal into its quit only at its next read
    // of the display, which this wait may not make for a long time.
    if (!calls || !CatchQuitSignals()) return false;
    int fd = calls->connectionNumber(info.info.x11.display);
    if (fd < 0) return false;
    calls_ = calls;
    display_ = info.info.x11.display;
    fd_ = fd;
    return true;
}

bool DisplayConnection::HasInput() const {
    return calls_->eventsQueued(static_cast<Display*>(display_), QueuedAfterFlush) > 0;
}

DisplayConnection::Woke DisplayConnection::Wait(int timeoutMs) const {
    pollfd waited[2] = {{fd_, POLLIN, 0}, {QuitSignalFd(), POLLIN, 0}};
    int ready = poll(waited, 2, timeoutMs == kWaitForever ? -1 : timeoutMs);
    if (ready > 0) return waited[1].revents != 0 ? Woke::Interrupted : Woke::Readable;
    // A failed poll (a signal, or no memory for it) ends the wait early,
    // which a wait may do.
    return ready == 0 ? Woke::TimedOut : Woke::Interrupted;
}

}  // namespace platform::host
