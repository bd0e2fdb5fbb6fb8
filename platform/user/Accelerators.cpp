// Accelerator tables from the program's resources, and their translation:
// virtual-key entries match key-down messages, ASCII entries the characters.
#include <vector>

#include "res/ResourceLookup.h"
#include "UserState.h"

namespace {

namespace res = platform::res;

constexpr WORD kFirstTable = 0x0A00;  // the first table's handle; the others follow

std::vector<const res::AcceleratorTable*>& Tables() {
    static std::vector<const res::AcceleratorTable*> tables;
    return tables;
}

const res::AcceleratorTable* TableOf(HACCEL handle) {
    WORD number = HandleValue(handle);
    size_t index = static_cast<size_t>(number - kFirstTable);
    return (number >= kFirstTable && index < Tables().size()) ? Tables()[index] : nullptr;
}

struct KeyEvent {
    bool virtualKey;  // a key-down message; otherwise a character
    WORD key;
    bool alt, shift, control;
};

bool ReadEvent(const MSG& msg, KeyEvent& out) {
    bool sys = msg.message == WM_SYSKEYDOWN || msg.message == WM_SYSCHAR;
    switch (msg.message) {
    case WM_KEYDOWN: case WM_SYSKEYDOWN: out.virtualKey = true; break;
    case WM_CHAR: case WM_SYSCHAR: out.virtualKey = false; break;
    default: return false;
    }
    out.key = msg.wParam;
    out.alt = sys ? (msg.lParam & (1L << 29)) != 0 : GetKeyState(VK_MENU) < 0;
    out.shift = GetKeyState(VK_SHIFT) < 0;
    out.control = GetKeyState(VK_CONTROL) < 0;
    return true;
}

// Virtual-key entries: key and all three modifiers exactly as flagged.
// ASCII entries: the character, Alt exactly as flagged (WM_SYSCHAR or
// WM_CHAR); Shift and Control, which already shaped the character, only
// when the entry asks for them.
bool Matches(const res::AcceleratorEntry& e, const KeyEvent& k) {
    bool virt = (e.flags & res::kAccelVirtKey) != 0;
    if (virt != k.virtualKey || e.key != k.key) return false;
    bool alt = (e.flags & res::kAccelAlt) != 0, shift = (e.flags & res::kAccelShift) != 0,
         control = (e.flags & res::kAccelControl) != 0;
    if (alt != k.alt) return false;
    if (virt) return shift == k.shift && control == k.control;
    return (!shift || k.shift) && (!control || k.control);
}

}  // namespace

HACCEL WINAPI LoadAccelerators(HINSTANCE, LPCSTR tableName) {
    const res::AcceleratorTable* table = res::FindAccelerators(tableName);
    if (!table) return 0;
    auto& tables = Tables();
    for (size_t i = 0; i < tables.size(); ++i)
        if (tables[i] == table) return HACCEL(kFirstTable + i);
    tables.push_back(table);
    return HACCEL(kFirstTable + tables.size() - 1);
}

int WINAPI TranslateAccelerator(HWND hwnd, HACCEL handle, MSG* msg) {
    const res::AcceleratorTable* table = TableOf(handle);
    KeyEvent key{};
    if (!table || !msg || !IsWindow(hwnd) || !ReadEvent(*msg, key)) return 0;
    // Keys meant for another program's window (the help window) are its own.
    const platform::user::Window* target = platform::user::Find(platform::user::TopLevelOf(msg->hwnd));
    if (target && target->cls && target->cls->otherTask) return 0;
    for (size_t i = 0; i < table->count; ++i) {
        const res::AcceleratorEntry& e = table->entries[i];
        if (!Matches(e, key)) continue;
        SendMessage(hwnd, WM_COMMAND, e.cmd, MAKELPARAM(0, 1));
        return 1;
    }
    return 0;
}
