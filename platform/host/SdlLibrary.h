// SDL2, loaded when the sdl host opens rather than when the process starts.
// The library brings some fifty others with it (sound servers, Wayland,
// D-Bus, codecs); the loader mapping and binding them at exec held up every
// start by about 7 ms, the offscreen host's included. Opened on the host's
// own thread (HostSelection.cpp), that work overlaps the program's start.
#ifndef GLYVANT_PLATFORM_HOST_SDLLIBRARY_H
#define GLYVANT_PLATFORM_HOST_SDLLIBRARY_H

#include <SDL.h>

#include <string>

// SDL_syswm.h, which brings Xlib's macros with it, is included only where
// the window's display is used (DisplayConnection.cpp).
struct SDL_SysWMinfo;

namespace platform::host {

// Every SDL call the host makes, without its SDL_ prefix (GetWindowWMInfo
// apart, below).
#define GLYVANT_SDL_CALLS(X)                                                                      \
    X(SetHint) X(Init) X(GetError) X(GetTicks) X(CreateWindow) X(ShowWindow) X(SetWindowSize)    \
    X(SetWindowPosition) X(SetWindowTitle) X(GetWindowDisplayIndex) X(GetDisplayUsableBounds)     \
    X(GetWindowBordersSize) X(CreateRenderer) X(CreateTexture) X(UpdateTexture) X(RenderClear)   \
    X(RenderCopy) X(RenderPresent) X(StartTextInput) X(WaitEvent) X(WaitEventTimeout) X(PollEvent)   \
    X(GetWindowSurface) X(UpdateWindowSurfaceRects) X(LockSurface)            \
    X(UnlockSurface) X(GetCurrentVideoDriver) X(PumpEvents) X(PeepEvents)

struct SdlLibrary {
#define GLYVANT_SDL_POINTER(name) decltype(&::SDL_##name) name = nullptr;
    GLYVANT_SDL_CALLS(GLYVANT_SDL_POINTER)
#undef GLYVANT_SDL_POINTER
    SDL_bool (*GetWindowWMInfo)(SDL_Window*, SDL_SysWMinfo*) = nullptr;
};

// The library's calls, loaded on the first call; null with a message in
// `error` when the library or one of its calls is missing.
const SdlLibrary* LoadSdlLibrary(std::string& error);

}  // namespace platform::host

#endif
