// Where the screen is shown and input comes from: an SDL2 window on the
// host's display, or memory only (the offscreen host, driven by tests).
#ifndef GLYVANT_PLATFORM_HOST_HOST_H
#define GLYVANT_PLATFORM_HOST_HOST_H

#include <cstdint>
#include <string>
#include <vector>

#include "gdi/DeviceContexts.h"
#include "gdi/Surface.h"

namespace platform::host {

// One piece of input from the host, already in the task's terms: virtual keys,
// PC scan codes, screen coordinates (640 x 480), milliseconds.
struct HostEvent {
    enum class Kind { KeyDown, KeyUp, Char, MouseMove, MouseDown, MouseUp, FocusLost, FocusGained, Quit };
    Kind kind = Kind::MouseMove;
    int vk = 0;          // keys
    int scan = 0;        // keys: scan code (lParam bits 16-23)
    bool extended = false;
    bool repeat = false;  // key down while already down
    int ch = 0;          // Char: a Latin-1 character
    int x = 0, y = 0;    // mouse
    int button = 0;      // 0 left, 1 right, 2 middle
    uint32_t time = 0;
};

// A wait without a time-out.
constexpr int kWaitForever = -1;

class Host {
public:
    virtual ~Host() = default;
    // Shows the screen; only the pixels inside `dirty` changed since the last call.
    virtual void Present(const gdi::Surface& screen, const gdi::Box& dirty) = 0;
    // Waits up to timeoutMs for host input (0: does not wait; kWaitForever:
    // until input comes) and appends what arrived to `events`. Returns as soon
    // as there is some; it may also return early with none.
    virtual void WaitEvents(int timeoutMs, std::vector<HostEvent>& events) = 0;
    // The host window's title: the caption of the program's first top-level window.
    virtual void SetTitle(const std::string& title) = 0;
    // Milliseconds on the host's clock, for message times and double clicks.
    virtual uint32_t Now() = 0;
};

// The slow part of opening the SDL2 host: loading SDL2, the display, and the
// window made hidden with its pixels (or the renderer the user chose with
// SDL_RENDER_DRIVER). It touches nothing of the task, so it may run on a
// thread of its own while the task starts, once, before OpenSdlHost. False
// with a message in `error` when the display cannot be opened.
bool PrepareSdlHost(std::string& error);
// The SDL2 host with its window shown, prepared here unless `prepared` says
// PrepareSdlHost succeeded; null with a message in `error` when the display
// cannot be opened.
Host* OpenSdlHost(std::string& error, bool prepared = false);
// The offscreen host (one per process).
Host& OffscreenHost();

// PC keyboard scan code of a virtual key (0 when the key has none).
int ScanCodeOf(int vk);
bool IsExtendedKey(int vk);

}  // namespace platform::host

#endif
