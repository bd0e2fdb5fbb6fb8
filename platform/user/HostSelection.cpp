// Which host the task uses: GLYVANT_HOST=offscreen|sdl; otherwise SDL when
// a display is set. The display opens only when the first window is shown.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/Host.h"
#include "user/UserState.h"

namespace platform::user {
namespace {

enum class Choice { Unset, Offscreen, Sdl, None };

struct HostSlot {
    Choice choice = Choice::Unset;
    host::Host* host = nullptr;
};

HostSlot& Slot() {
    static HostSlot slot;
    return slot;
}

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
    s.host = host::OpenSdlHost(error);
    if (!s.host) NoDisplay(error);
    return s.host;
}

}  // namespace platform::user
