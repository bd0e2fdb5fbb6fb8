// Which host the task uses: GLYVANT_HOST=offscreen|sdl; otherwise SDL when
// a display is set. The window shows when the program first shows a window;
// the slow part of opening the display (SDL's start, the window made hidden)
// may be started earlier on a thread of its own (StartOpeningHost), so that it
// overlaps the program's own start.
#include <locale.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "host/Host.h"
#include "host/SessionBus.h"
#include "platform_ext.h"
#include "UserState.h"

namespace platform::user {
namespace {

enum class Choice { Unset, Offscreen, Sdl, None };

// The preparation on its own thread. While it runs, the task keeps the locale
// it had as a locale of its own thread: SDL sets the process's locale from the
// environment for a moment while it opens the input method.
struct Preparation {
    std::thread thread;
    bool ok = false;
    std::string error;
    locale_t taskLocale = nullptr;

    void Start() {
        host::KeepSessionBusFromAutolaunching();
        taskLocale = duplocale(LC_GLOBAL_LOCALE);
        if (taskLocale) uselocale(taskLocale);
        thread = std::thread([this] { ok = host::PrepareSdlHost(error); });
    }

    // Waits for it; false when there was none. Only the task's thread calls it.
    bool Finish() {
        if (!thread.joinable()) return false;
        thread.join();
        if (taskLocale) {
            uselocale(LC_GLOBAL_LOCALE);
            freelocale(taskLocale);
            taskLocale = nullptr;
        }
        return true;
    }
};

struct HostSlot {
    Choice choice = Choice::Unset;
    host::Host* host = nullptr;
    Preparation preparation;
};

// Never destroyed: a preparation still running at exit is waited for by
// WaitAtExit, and a joinable thread must not be destroyed.
HostSlot& Slot() {
    static HostSlot* slot = new HostSlot;
    return *slot;
}

// A task that ends before it shows a window lets the preparation finish
// rather than exit under it.
void WaitAtExit() { Slot().preparation.Finish(); }

bool Set(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

Choice FromEnvironment() {
    const char* kind = std::getenv("GLYVANT_HOST");
    if (kind && std::strcmp(kind, "offscreen") == 0) return Choice::Offscreen;
    if (kind && std::strcmp(kind, "sdl") == 0) return Choice::Sdl;
    return (Set("DISPLAY") || Set("WAYLAND_DISPLAY")) ? Choice::Sdl : Choice::None;
}

[[noreturn]] void NoDisplay(const std::string& detail) {
    if (detail.empty())
        std::fputs("Glyvant needs a display: set DISPLAY, or GLYVANT_HOST=offscreen for tests\n", stderr);
    else
        std::fprintf(stderr, "Glyvant could not open the display (%s): set DISPLAY, or GLYVANT_HOST=offscreen for tests\n",
                     detail.c_str());
    std::exit(1);
}

}  // namespace

void UseOffscreenHost() {
    HostSlot& s = Slot();
    s.choice = Choice::Offscreen;
    s.host = &host::OffscreenHost();
}

host::Host* CurrentHost(bool open) {
    HostSlot& s = Slot();
    if (s.host) return s.host;
    if (s.choice == Choice::Unset) s.choice = FromEnvironment();
    if (s.choice == Choice::Offscreen) return s.host = &host::OffscreenHost();
    if (!open) return nullptr;
    if (s.choice == Choice::None) NoDisplay("");
    std::string error;
    Preparation& p = s.preparation;
    const bool waited = p.Finish();
    if (waited && !p.ok) NoDisplay(p.error);
    s.host = host::OpenSdlHost(error, waited);
    if (!s.host) NoDisplay(error);
    return s.host;
}

}  // namespace platform::user

void platform::StartOpeningHost() {
    using namespace platform::user;
    HostSlot& s = Slot();
    if (s.host || s.preparation.thread.joinable()) return;
    if (s.choice == Choice::Unset) s.choice = FromEnvironment();
    if (s.choice != Choice::Sdl) return;
    std::atexit(WaitAtExit);
    s.preparation.Start();
}
