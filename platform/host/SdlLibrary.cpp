#include "SdlLibrary.h"

#include <dlfcn.h>

namespace platform::host {
namespace {

// The runtime package's name for SDL 2 (libsdl2-2.0-0), the one the build
// was made against.
constexpr char kLibraryName[] = "libSDL2-2.0.so.0";

bool Load(SdlLibrary& sdl, std::string& error) {
    void* library = dlopen(kLibraryName, RTLD_LAZY | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        error = why ? why : kLibraryName;
        return false;
    }
    const char* missing = nullptr;
#define GLYVANT_SDL_LOAD(name)                                                                   \
    sdl.name = reinterpret_cast<decltype(sdl.name)>(dlsym(library, "SDL_" #name));              \
    if (!sdl.name && !missing) missing = "SDL_" #name;
    GLYVANT_SDL_CALLS(GLYVANT_SDL_LOAD)
    GLYVANT_SDL_LOAD(GetWindowWMInfo)
#undef GLYVANT_SDL_LOAD
    if (missing) {
        error = std::string(kLibraryName) + " has no " + missing;
        return false;
    }
    return true;
}

}  // namespace

// Never destroyed: the host's thread may still be loading the library while
// a task that ends early runs its exit handlers.
struct Loaded {
    SdlLibrary sdl;
    std::string error;
    bool ok = false;
};

const SdlLibrary* LoadSdlLibrary(std::string& error) {
    static Loaded* loaded = [] {
        auto* made = new Loaded;
        made->ok = Load(made->sdl, made->error);
        return made;
    }();
    if (!loaded->ok) error = loaded->error;
    return loaded->ok ? &loaded->sdl : nullptr;
}

}  // namespace platform::host
