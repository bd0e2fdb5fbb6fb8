// The SDL2 host: a window on the host's display showing the 640 x 480 screen
// scaled by a whole factor (the largest that fits with the window's frame, or
// GLYVANT_SCALE; ScaleChoice.h), with
// SDL's keyboard, text and mouse events turned into the task's input.
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "DisplayConnection.h"
#include "host/Host.h"
#include "PresentMark.h"
#include "QuitSignals.h"
#include "ScaledCopy.h"
#include "SdlLibrary.h"
#include "ScaleChoice.h"

namespace platform::host {
namespace {

// The library's calls, from the host's preparation on.
const SdlLibrary* sdl = nullptr;

struct ScanToVk {
    SDL_Scancode scan;
    int vk;
};

constexpr ScanToVk kKeys[] = {
    {SDL_SCANCODE_ESCAPE, VK_ESCAPE}, {SDL_SCANCODE_RETURN, VK_RETURN},
    {SDL_SCANCODE_KP_ENTER, VK_RETURN}, {SDL_SCANCODE_BACKSPACE, VK_BACK},
    {SDL_SCANCODE_TAB, VK_TAB}, {SDL_SCANCODE_SPACE, VK_SPACE},
    {SDL_SCANCODE_LSHIFT, VK_SHIFT}, {SDL_SCANCODE_RSHIFT, VK_SHIFT},
    {SDL_SCANCODE_LCTRL, VK_CONTROL}, {SDL_SCANCODE_RCTRL, VK_CONTROL},
    {SDL_SCANCODE_LALT, VK_MENU}, {SDL_SCANCODE_RALT, VK_MENU},
    {SDL_SCANCODE_CAPSLOCK, VK_CAPITAL}, {SDL_SCANCODE_PAUSE, VK_PAUSE},
    {SDL_SCANCODE_PAGEUP, VK_PRIOR}, {SDL_SCANCODE_PAGEDOWN, VK_NEXT},
    {SDL_SCANCODE_END, VK_END}, {SDL_SCANCODE_HOME, VK_HOME},
    {SDL_SCANCODE_LEFT, VK_LEFT}, {SDL_SCANCODE_UP, VK_UP},
    {SDL_SCANCODE_RIGHT, VK_RIGHT}, {SDL_SCANCODE_DOWN, VK_DOWN},
    {SDL_SCANCODE_INSERT, VK_INSERT}, {SDL_SCANCODE_DELETE, VK_DELETE},
    {SDL_SCANCODE_PRINTSCREEN, VK_SNAPSHOT}, {SDL_SCANCODE_NUMLOCKCLEAR, VK_NUMLOCK},
    {SDL_SCANCODE_SCROLLLOCK, VK_SCROLL}, {SDL_SCANCODE_KP_MULTIPLY, VK_MULTIPLY},
    {SDL_SCANCODE_KP_PLUS, VK_ADD}, {SDL_SCANCODE_KP_MINUS, VK_SUBTRACT},
    {SDL_SCANCODE_KP_PERIOD, VK_DECIMAL}, {SDL_SCANCODE_KP_DIVIDE, VK_DIVIDE},
    {SDL_SCANCODE_SEMICOLON, 0xBA}, {SDL_SCANCODE_EQUALS, 0xBB}, {SDL_SCANCODE_COMMA, 0xBC},
    {SDL_SCANCODE_MINUS, 0xBD}, {SDL_SCANCODE_PERIOD, 0xBE}, {SDL_SCANCODE_SLASH, 0xBF},
    {SDL_SCANCODE_GRAVE, 0xC0}, {SDL_SCANCODE_LEFTBRACKET, 0xDB},
    {SDL_SCANCODE_BACKSLASH, 0xDC}, {SDL_SCANCODE_RIGHTBRACKET, 0xDD},
    {SDL_SCANCODE_APOSTROPHE, 0xDE},
};

int VirtualKey(SDL_Scancode scan) {
    if (scan >= SDL_SCANCODE_A && scan <= SDL_SCANCODE_Z) return 'A' + (scan - SDL_SCANCODE_A);
    if (scan >= SDL_SCANCODE_1 && scan <= SDL_SCANCODE_9) return '1' + (scan - SDL_SCANCODE_1);
    if (scan == SDL_SCANCODE_0) return '0';
    if (scan >= SDL_SCANCODE_F1 && scan <= SDL_SCANCODE_F12) return VK_F1 + (scan - SDL_SCANCODE_F1);
    if (scan >= SDL_SCANCODE_KP_1 && scan <= SDL_SCANCODE_KP_9)
        return VK_NUMPAD1 + (scan - SDL_SCANCODE_KP_1);
    if (scan == SDL_SCANCODE_KP_0) return VK_NUMPAD0;
    for (const ScanToVk& k : kKeys)
        if (k.scan == scan) return k.vk;
    return 0;
}

// One Latin-1 character from SDL's UTF-8 text; 0 for anything else.
int Latin1(const char* utf8) {
    auto b = reinterpret_cast<const unsigned char*>(utf8);
    if (b[0] < 0x80) return b[1] == 0 ? b[0] : 0;
    if ((b[0] & 0xE0) == 0xC0 && (b[1] & 0xC0) == 0x80 && b[2] == 0) {
        int c = ((b[0] & 0x1F) << 6) | (b[1] & 0x3F);
        return c <= 0xFF ? c : 0;
    }
    return 0;
}

// The room for the window on the display it is on (the first display before
// there is a window), with the window manager's frame once the window has one.
DisplayRoom RoomFor(SDL_Window* window) {
    DisplayRoom room;
    int display = window ? std::max(0, sdl->GetWindowDisplayIndex(window)) : 0;
    SDL_Rect usable;
    if (sdl->GetDisplayUsableBounds(display, &usable) == 0) {
        room.usableWidth = usable.w;
        room.usableHeight = usable.h;
    }
    int top = 0, left = 0, bottom = 0, right = 0;
    if (window && sdl->GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0) {
        room.frameWidth = left + right;
        room.frameHeight = top + bottom;
    }
    return room;
}

// The video driver for the display the environment names. Left to itself,
// SDL moves on from a display it cannot open to drivers that show nothing
// (offscreen, dummy), and the program would run where nobody sees it. A
// driver the user chose with SDL_VIDEODRIVER is theirs.
const char* DisplayDriver() {
    if (const char* chosen = std::getenv("SDL_VIDEODRIVER"); chosen && *chosen) return nullptr;
    const char* x11 = std::getenv("DISPLAY");
    return x11 && *x11 ? "x11" : "wayland";
}

// By default the screen goes straight into the window's own pixels (SDL's
// window surface), only the parts that changed, scaled by a whole factor, and
// only those parts are sent to the display. SDL's default renderer would draw
// it through OpenGL, which on a display without a graphics card (Xvfb,
// remote X) is a software rasteriser: dozens of threads, about 100 MB, 50-70
// ms to start and 10 ms of CPU per key; even SDL's own software renderer
// copies the whole window on every present. A renderer the user chose with
// SDL_RENDER_DRIVER is theirs: the screen then goes through a streaming
// texture and that renderer.
bool UserChoseRenderer() {
    const char* chosen = std::getenv("SDL_RENDER_DRIVER");
    return chosen && *chosen;
}

// The window's own pixels hold the screen's as they are: 32 bits, 0x00RRGGBB.
bool ScreenFormat(const SDL_Surface* surface) {
    if (!surface || !surface->format || surface->format->BytesPerPixel != 4) return false;
    return surface->format->format == SDL_PIXELFORMAT_RGB888 || surface->format->format == SDL_PIXELFORMAT_ARGB8888;
}

class SdlHost : public Host {
public:
    // The slow part of opening, which touches nothing of the task: the
    // display, the window (hidden) and what its pixels go through.
    bool Prepare(std::string& error) {
        sdl = LoadSdlLibrary(error);
        if (!sdl) return false;
        if (const char* driver = DisplayDriver()) sdl->SetHint(SDL_HINT_VIDEODRIVER, driver);
        if (sdl->Init(SDL_INIT_VIDEO) != 0) {
            error = sdl->GetError();
            return false;
        }
        setting_ = std::getenv("GLYVANT_SCALE");
        scale_ = ChooseScale(setting_, RoomFor(nullptr));
        window_ = sdl->CreateWindow("Glyvant", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   gdi::kScreenWidth * scale_, gdi::kScreenHeight * scale_,
                                   SDL_WINDOW_HIDDEN);
        if (!window_) {
            error = sdl->GetError();
            return false;
        }
        // The window's pixels are made now, while the task starts, not in its
        // first present. On X11 they are the display's own shared memory;
        // SDL would otherwise keep them in a texture of an OpenGL renderer,
        // for this path and for its software renderer alike (a setting of the
        // user's in the environment still wins over this hint). Where the
        // driver has no pixels of its own for a window (Wayland), that
        // texture is the only way and SDL is left to make it.
        if (const char* video = sdl->GetCurrentVideoDriver(); video && std::strcmp(video, "x11") == 0)
            sdl->SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        direct_ = !UserChoseRenderer() && WindowPixelsNow();
        connection_.Open(*sdl, window_);
        if (!direct_ && !MakeRenderer()) {
            error = sdl->GetError();
            return false;
        }
        return true;
    }

    // The window on the display (SDL waits until it is mapped). The frame is
    // known only once the window is shown: the window opens at the factor the
    // bare display allows and shrinks if its frame then does not fit.
    void Show() {
        sdl->ShowWindow(window_);
        int framed = ChooseScale(setting_, RoomFor(window_));
        if (framed != scale_) {
            scale_ = framed;
            sdl->SetWindowSize(window_, gdi::kScreenWidth * scale_, gdi::kScreenHeight * scale_);
            sdl->SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
        sdl->StartTextInput();
    }

    // Only the part that changed goes to the display: straight from the
    // screen into the window's pixels, or up into the texture, from which
    // the chosen renderer draws the window.
    void Present(const gdi::Surface& screen, const gdi::Box& dirty) override {
        screen_ = &screen;
        gdi::Box box = gdi::Intersect(dirty, gdi::Box{0, 0, screen.width, screen.height});
        if (box.Empty()) return;
        if (direct_) {
            SendToWindow(box);
        } else {
            SDL_Rect rect{box.left, box.top, box.right - box.left, box.bottom - box.top};
            sdl->UpdateTexture(texture_, &rect, screen.Row(box.top) + box.left,
                               screen.width * static_cast<int>(sizeof(uint32_t)));
            Redraw();
        }
        presented_ = true;
        // The window was mapped when it was shown (SDL waits for that), and
        // the window's update returns once the display has the image.
        mark_.Presented();
    }

    // A blocking wait on the display's connection: no wakeups while nothing
    // happens. On X11 the host waits on the connection itself and SDL reads
    // it only when something came; elsewhere SDL waits.
    void WaitEvents(int timeoutMs, std::vector<HostEvent>& events) override {
        if (!connection_.IsOpen()) return WaitInSdl(timeoutMs, events);
        const uint32_t start = timeoutMs > 0 ? sdl->GetTicks() : 0;
        for (;;) {
            TakeQuitSignal(events);
            TakeQueued(events);
            if (events.empty() && connection_.HasInput()) {
                sdl->PumpEvents();
                TakeQueued(events);
            }
            if (!events.empty() || timeoutMs == 0) return;
            int left = timeoutMs;
            if (timeoutMs != kWaitForever) {
                left = timeoutMs - static_cast<int>(sdl->GetTicks() - start);
                if (left <= 0) return;
            }
            DisplayConnection::Woke woke = connection_.Wait(left);
            if (woke == DisplayConnection::Woke::TimedOut) return;
            // What arrived, or SDL's quit event for a Ctrl+C that cut the wait short.
            sdl->PumpEvents();
            TakeQueued(events);
            if (woke == DisplayConnection::Woke::Interrupted) return TakeQuitSignal(events);
        }
    }

    void SetTitle(const std::string& title) override {
        sdl->SetWindowTitle(window_, title.empty() ? "Glyvant" : title.c_str());
    }

    uint32_t Now() override { return sdl->GetTicks(); }

private:
    // SDL's own wait, where the display's connection is not the host's to wait on.
    void WaitInSdl(int timeoutMs, std::vector<HostEvent>& events) {
        SDL_Event e;
        bool got = timeoutMs == kWaitForever ? sdl->WaitEvent(&e) != 0
                   : timeoutMs > 0           ? sdl->WaitEventTimeout(&e, timeoutMs) != 0
                                             : sdl->PollEvent(&e) != 0;
        while (got) {
            Translate(e, events);
            got = sdl->PollEvent(&e) != 0;
        }
    }

    // A SIGINT or SIGTERM that came since the last look: the quit, as SDL's
    // own handlers would have made it.
    void TakeQuitSignal(std::vector<HostEvent>& events) {
        if (!platform::host::TakeQuitSignal()) return;
        HostEvent quit;
        quit.kind = HostEvent::Kind::Quit;
        quit.time = sdl->GetTicks();
        events.push_back(quit);
    }

    // The events SDL has taken in so far, without asking the display for more.
    void TakeQueued(std::vector<HostEvent>& events) {
        SDL_Event batch[16];
        int got;
        while ((got = sdl->PeepEvents(batch, 16, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT)) > 0)
            for (int i = 0; i < got; ++i) Translate(batch[i], events);
    }

    // The window's own pixels, when they hold the screen's format; null
    // otherwise. SDL keeps them, and makes them anew after a resize.
    SDL_Surface* WindowPixelsNow() {
        SDL_Surface* pixels = sdl->GetWindowSurface(window_);
        return ScreenFormat(pixels) ? pixels : nullptr;
    }

    // The renderer the user chose, or SDL's software one where the window's
    // pixels are of another format than the screen's.
    bool MakeRenderer() {
        if (!UserChoseRenderer()) sdl->SetHint(SDL_HINT_RENDER_DRIVER, "software");
        sdl->SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
        renderer_ = sdl->CreateRenderer(window_, -1, 0);
        if (renderer_)
            texture_ = sdl->CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                          gdi::kScreenWidth, gdi::kScreenHeight);
        return texture_ != nullptr;
    }

    // The screen's part copied into the window's pixels and that part alone
    // sent to the display.
    void SendToWindow(const gdi::Box& box) {
        SDL_Surface* pixels = WindowPixelsNow();
        if (!pixels) return;
        const bool lock = SDL_MUSTLOCK(pixels);
        if (lock && sdl->LockSurface(pixels) != 0) return;
        gdi::Box filled = CopyScaled(*screen_, box, scale_,
                                     WindowPixels{static_cast<uint8_t*>(pixels->pixels), pixels->pitch,
                                                  pixels->w, pixels->h});
        if (lock) sdl->UnlockSurface(pixels);
        if (filled.Empty()) return;
        SDL_Rect rect{filled.left, filled.top, filled.right - filled.left, filled.bottom - filled.top};
        sdl->UpdateWindowSurfaceRects(window_, &rect, 1);
    }

    // The window drawn again whole: after it was uncovered, or got new pixels.
    void Redraw() {
        if (direct_) {
            if (screen_) SendToWindow(gdi::Box{0, 0, screen_->width, screen_->height});
            return;
        }
        sdl->RenderClear(renderer_);
        sdl->RenderCopy(renderer_, texture_, nullptr, nullptr);
        sdl->RenderPresent(renderer_);
    }

    void Translate(const SDL_Event& e, std::vector<HostEvent>& events) {
        HostEvent h;
        h.time = e.common.timestamp;  // when SDL took it in, on SDL_GetTicks's clock
        switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            h.kind = e.type == SDL_KEYDOWN ? HostEvent::Kind::KeyDown : HostEvent::Kind::KeyUp;
            h.vk = VirtualKey(e.key.keysym.scancode);
            if (!h.vk) return;
            h.scan = ScanCodeOf(h.vk);
            h.extended = IsExtendedKey(h.vk);
            h.repeat = e.key.repeat != 0;
            break;
        case SDL_TEXTINPUT:
            // Characters of the keyboard layout come from the keys themselves
            // (TranslateMessage); only others arrive as text.
            h.kind = HostEvent::Kind::Char;
            h.ch = Latin1(e.text.text);
            if (h.ch < 0x80) return;
            break;
        case SDL_MOUSEMOTION:
            h.kind = HostEvent::Kind::MouseMove;
            h.x = e.motion.x / scale_;
            h.y = e.motion.y / scale_;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            h.kind = e.type == SDL_MOUSEBUTTONDOWN ? HostEvent::Kind::MouseDown : HostEvent::Kind::MouseUp;
            h.x = e.button.x / scale_;
            h.y = e.button.y / scale_;
            h.button = e.button.button == SDL_BUTTON_RIGHT ? 1 : e.button.button == SDL_BUTTON_MIDDLE ? 2 : 0;
            break;
        case SDL_WINDOWEVENT:
            // A window resized has new pixels; one uncovered is drawn again
            // from the screen, once the task's screen has gone up to it.
            if ((e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) &&
                presented_)
                Redraw();
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) h.kind = HostEvent::Kind::FocusLost;
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) h.kind = HostEvent::Kind::FocusGained;
            else return;
            break;
        case SDL_QUIT: h.kind = HostEvent::Kind::Quit; break;
        default: return;
        }
        events.push_back(h);
    }

    SDL_Window* window_ = nullptr;
    bool direct_ = false;             // the screen goes straight into the window's pixels
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    const gdi::Surface* screen_ = nullptr;  // the screen last presented
    int scale_ = 1;
    const char* setting_ = nullptr;  // GLYVANT_SCALE
    bool presented_ = false;         // the display has had the task's screen
    PresentMark mark_;
    DisplayConnection connection_;  // open on X11: the host waits on it itself
};

// Made once and never destroyed: a preparation may still run on its own
// thread while the process exits.
SdlHost& TheHost() {
    static SdlHost* host = new SdlHost;
    return *host;
}

}  // namespace

bool PrepareSdlHost(std::string& error) { return TheHost().Prepare(error); }

Host* OpenSdlHost(std::string& error, bool prepared) {
    static bool shown = false;
    if (!shown) {
        if (!prepared && !PrepareSdlHost(error)) return nullptr;
        TheHost().Show();
        shown = true;
    }
    return &TheHost();
}

}  // namespace platform::host
