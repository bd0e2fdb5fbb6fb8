#include "Keyboard.h"

#include <array>
#include <cstdint>

#include "base/AsciiCase.h"
#include "UserState.h"

namespace platform::user {
namespace {

constexpr uint8_t kDown = 0x80, kToggled = 0x01;

struct KeyStates {
    std::array<uint8_t, 256> retrieved{};  // GetKeyState
    std::array<uint8_t, 256> physical{};   // GetAsyncKeyState, and routing
    int alone = 0;  // Alt or F10 while nothing else was pressed since it went down
};

KeyStates& Keys() {
    static KeyStates keys;
    return keys;
}

bool Down(const std::array<uint8_t, 256>& table, int vk) { return (table[vk & 0xFF] & kDown) != 0; }

void Press(std::array<uint8_t, 256>& table, int vk, bool down) {
    uint8_t& k = table[vk & 0xFF];
    if (down && !(k & kDown)) k ^= kToggled;
    k = static_cast<uint8_t>(down ? (k | kDown) : (k & ~kDown));
}

// Keys whose character does not depend on Caps Lock: unshifted and shifted.
struct CharKey {
    int vk;
    char plain, shifted;
};

constexpr CharKey kCharKeys[] = {
    {'0', '0', ')'}, {'1', '1', '!'}, {'2', '2', '@'}, {'3', '3', '#'}, {'4', '4', '$'},
    {'5', '5', '%'}, {'6', '6', '^'}, {'7', '7', '&'}, {'8', '8', '*'}, {'9', '9', '('},
    {0xBA, ';', ':'}, {0xBB, '=', '+'}, {0xBC, ',', '<'}, {0xBD, '-', '_'}, {0xBE, '.', '>'},
    {0xBF, '/', '?'}, {0xC0, '`', '~'}, {0xDB, '[', '{'}, {0xDC, '\\', '|'}, {0xDD, ']', '}'},
    {0xDE, '\'', '"'}, {VK_SPACE, ' ', ' '}, {VK_NUMPAD0, '0', '0'}, {VK_NUMPAD1, '1', '1'},
    {VK_NUMPAD2, '2', '2'}, {VK_NUMPAD3, '3', '3'}, {VK_NUMPAD4, '4', '4'},
    {VK_NUMPAD5, '5', '5'}, {VK_NUMPAD6, '6', '6'}, {VK_NUMPAD7, '7', '7'},
    {VK_NUMPAD8, '8', '8'}, {VK_NUMPAD9, '9', '9'}, {VK_MULTIPLY, '*', '*'},
    {VK_ADD, '+', '+'}, {VK_SUBTRACT, '-', '-'}, {VK_DECIMAL, '.', '.'},
    {VK_DIVIDE, '/', '/'},
};

// Control keys: the character without and with Ctrl (0: none).
struct ControlKey {
    int vk;
    int plain, withCtrl;
};

constexpr ControlKey kControlKeys[] = {
    {VK_RETURN, '\r', '\n'}, {VK_BACK, 0x08, 0x7F}, {VK_TAB, '\t', 0}, {VK_ESCAPE, 0x1B, 0x1B},
};

bool IsMenuKey(int vk) { return vk == VK_MENU || vk == VK_F10; }

// A key going down: the menu key begins a press of its own unless Shift or
// Ctrl is held; anything else (the menu key's own repeats aside) spoils it.
void NoteKeyDown(int vk, bool repeat) {
    KeyStates& keys = Keys();
    bool modified = Down(keys.retrieved, VK_SHIFT) || Down(keys.retrieved, VK_CONTROL);
    if (IsMenuKey(vk) && !repeat)
        keys.alone = modified ? 0 : vk;
    else if (vk != keys.alone)
        keys.alone = 0;
}

}  // namespace

int CharForKey(int vk, bool shift, bool ctrl, bool capsLock) {
    if (vk >= 'A' && vk <= 'Z') {
        if (ctrl) return vk - 'A' + 1;
        return (shift != capsLock) ? vk : AsciiLower(vk);
    }
    for (const ControlKey& k : kControlKeys)
        if (k.vk == vk) return ctrl ? k.withCtrl : k.plain;
    if (ctrl) return vk == VK_SPACE ? ' ' : 0;
    for (const CharKey& k : kCharKeys)
        if (k.vk == vk) return static_cast<unsigned char>(shift ? k.shifted : k.plain);
    return 0;
}

bool KeyForChar(int ch, int& vk, bool& shift) {
    if (ch >= 'a' && ch <= 'z') {
        vk = AsciiUpper(ch);
        shift = false;
        return true;
    }
    if (ch >= 'A' && ch <= 'Z') {
        vk = ch;
        shift = true;
        return true;
    }
    for (const ControlKey& k : kControlKeys)
        if (k.plain == ch) {
            vk = k.vk;
            shift = false;
            return true;
        }
    for (const CharKey& k : kCharKeys) {
        if (k.vk >= VK_NUMPAD0 && k.vk <= VK_DIVIDE) continue;  // the main block types them
        if (static_cast<unsigned char>(k.plain) == ch) {
            vk = k.vk;
            shift = false;
            return true;
        }
        if (static_cast<unsigned char>(k.shifted) == ch) {
            vk = k.vk;
            shift = true;
            return true;
        }
    }
    return false;
}

void NoteRetrievedInput(const MSG& msg) {
    auto& table = Keys().retrieved;
    switch (msg.message) {
    case WM_KEYDOWN: case WM_SYSKEYDOWN:
        NoteKeyDown(msg.wParam & 0xFF, (msg.lParam & (1L << 30)) != 0);
        Press(table, msg.wParam, true);
        break;
    case WM_KEYUP: case WM_SYSKEYUP: Press(table, msg.wParam, false); break;
    case WM_LBUTTONDOWN: case WM_NCLBUTTONDOWN: case WM_LBUTTONDBLCLK: case WM_NCLBUTTONDBLCLK:
        Keys().alone = 0;
        Press(table, VK_LBUTTON, true);
        break;
    case WM_LBUTTONUP: case WM_NCLBUTTONUP: Press(table, VK_LBUTTON, false); break;
    case WM_RBUTTONDOWN: case WM_NCRBUTTONDOWN: case WM_RBUTTONDBLCLK: case WM_NCRBUTTONDBLCLK:
        Keys().alone = 0;
        Press(table, VK_RBUTTON, true);
        break;
    case WM_RBUTTONUP: case WM_NCRBUTTONUP: Press(table, VK_RBUTTON, false); break;
    default: break;
    }
}

bool KeyMessage(const host::HostEvent& e, MSG& out) {
    UserState& s = State();
    auto& physical = Keys().physical;
    HWND target = s.focus ? s.focus : s.active;
    out = MSG{};
    out.hwnd = target;
    if (e.kind == host::HostEvent::Kind::Char) {
        out.message = WM_CHAR;
        out.wParam = static_cast<WPARAM>(e.ch & 0xFF);
        out.lParam = 1;
        return target != 0 && (e.ch & 0xFF) != 0;
    }
    bool down = e.kind == host::HostEvent::Kind::KeyDown;
    int vk = e.vk & 0xFF;
    bool wasDown = Down(physical, vk);
    Press(physical, vk, down);
    if (!target) return false;
    bool alt = Down(physical, VK_MENU), ctrl = Down(physical, VK_CONTROL);
    bool sys = s.focus == 0 || vk == VK_F10 || vk == VK_MENU || (alt && !ctrl);
    out.message = down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
    out.wParam = static_cast<WPARAM>(vk);
    uint32_t bits = 1u | (static_cast<uint32_t>(e.scan & 0xFF) << 16);
    if (e.extended) bits |= 1u << 24;
    if (alt) bits |= 1u << 29;
    if (down ? (wasDown || e.repeat) : true) bits |= 1u << 30;
    if (!down) bits |= 1u << 31;
    out.lParam = static_cast<LPARAM>(static_cast<int32_t>(bits));
    return true;
}

void NoteTakenKey(const host::HostEvent& e) {
    if (e.kind != host::HostEvent::Kind::KeyDown && e.kind != host::HostEvent::Kind::KeyUp) return;
    bool down = e.kind == host::HostEvent::Kind::KeyDown;
    KeyStates& keys = Keys();
    Press(keys.physical, e.vk, down);
    Press(keys.retrieved, e.vk, down);
    keys.alone = 0;
}

bool MenuKeyAlone(int vk) {
    int& alone = Keys().alone;
    bool was = alone != 0 && alone == (vk & 0xFF);
    alone = 0;
    return was;
}

void ResetKeyboard() { Keys() = KeyStates{}; }

}  // namespace platform::user

using namespace platform::user;

int WINAPI GetKeyState(int vk) {
    uint8_t k = Keys().retrieved[vk & 0xFF];
    return ((k & kDown) ? static_cast<int>(static_cast<int16_t>(0x8000)) : 0) | (k & kToggled);
}

int WINAPI GetAsyncKeyState(int vk) {
    return Down(Keys().physical, vk) ? static_cast<int>(static_cast<int16_t>(0x8000)) : 0;
}

BOOL WINAPI TranslateMessage(const MSG* msg) {
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
    bool shift = GetKeyState(VK_SHIFT) < 0, ctrl = GetKeyState(VK_CONTROL) < 0;
    bool caps = (GetKeyState(VK_CAPITAL) & 1) != 0;
    int ch = CharForKey(msg->wParam, shift, ctrl, caps);
    if (!ch) return FALSE;
    MSG m = *msg;
    m.message = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    m.wParam = static_cast<WPARAM>(ch);
    // The character comes next, before anything posted earlier.
    State().posted.push_front(m);
    return TRUE;
}
