// The test driver of the offscreen host: it runs the task's queue, feeds the
// host's input and reads the composed screen, so it sits on the window
// manager.
#include <offscreen_driver.h>

#include "gdi/PngWriter.h"
#include "host/OffscreenHost.h"
#include "Keyboard.h"
#include "UserState.h"

namespace platform::offscreen {
namespace {

using host::HostEvent;
using Kind = HostEvent::Kind;

host::Offscreen& Host() { return host::OffscreenInstance(); }

void Key(Kind kind, int vk) {
    HostEvent e;
    e.kind = kind;
    e.vk = vk;
    e.scan = host::ScanCodeOf(vk);
    e.extended = host::IsExtendedKey(vk);
    Host().Inject(e);
}

void Mouse(Kind kind, int x, int y, int button) {
    HostEvent e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.button = button;
    Host().Inject(e);
}

}  // namespace

void Use() { user::UseOffscreenHost(); }

bool Run(std::vector<Step> steps, int timeoutMs) {
    Use();
    Host().Install(std::move(steps), timeoutMs);
    MSG msg;
    while (!Host().StepsDone() && !Host().TimedOut()) {
        if (!PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) continue;
        if (msg.message == WM_QUIT) break;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    bool ok = Host().StepsDone() && !Host().TimedOut();
    Host().Uninstall();
    return ok;
}

void Install(std::vector<Step> steps, int timeoutMs) {
    Use();
    Host().Install(std::move(steps), timeoutMs);
}

bool StepsDone() { return Host().StepsDone(); }
bool TimedOut() { return Host().TimedOut(); }

void KeyDown(int vk) { Key(Kind::KeyDown, vk); }
void KeyUp(int vk) { Key(Kind::KeyUp, vk); }
void PressKey(int vk) {
    KeyDown(vk);
    KeyUp(vk);
}

void Chord(std::initializer_list<int> vks) {
    for (int vk : vks) KeyDown(vk);
    for (auto it = vks.end(); it != vks.begin();) KeyUp(*--it);
}

void Char(int latin1) {
    HostEvent e;
    e.kind = Kind::Char;
    e.ch = latin1 & 0xFF;
    Host().Inject(e);
}

void Type(const std::string& text) {
    for (unsigned char c : text) {
        int vk = 0;
        bool shift = false;
        if (!user::KeyForChar(c, vk, shift)) {
            Char(c);
            continue;
        }
        if (shift) KeyDown(VK_SHIFT);
        PressKey(vk);
        if (shift) KeyUp(VK_SHIFT);
    }
}

void MouseMove(int x, int y) { Mouse(Kind::MouseMove, x, y, 0); }
void MouseDown(int x, int y, int button) { Mouse(Kind::MouseDown, x, y, button); }
void MouseUp(int x, int y, int button) { Mouse(Kind::MouseUp, x, y, button); }

void Click(int x, int y, int button) {
    Host().Advance(GetDoubleClickTime() + 1);
    MouseMove(x, y);
    MouseDown(x, y, button);
    MouseUp(x, y, button);
}

void DoubleClick(int x, int y) {
    Click(x, y, 0);
    MouseDown(x, y, 0);
    MouseUp(x, y, 0);
}

void HostFocus(bool focused) {
    HostEvent e;
    e.kind = focused ? Kind::FocusGained : Kind::FocusLost;
    Host().Inject(e);
}

void AdvanceClock(unsigned ms) { Host().Advance(ms); }

std::string WindowText(HWND window) {
    int length = GetWindowTextLength(window);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    int got = GetWindowText(window, &text[0], length + 1);
    text.resize(static_cast<size_t>(got > 0 ? got : 0));
    return text;
}

uint32_t ScreenPixel(int x, int y) {
    user::ComposeScreenIfStale();
    return gdi::Screen().Get(x, y);
}

bool WritePng(const std::string& hostPath) {
    user::ComposeScreenIfStale();
    return gdi::WritePng(gdi::Screen(), hostPath);
}

void ResetWindows() {
    user::ResetWindowManager();
    Host().ClearInput();
    Host().Uninstall();
}

}  // namespace platform::offscreen
