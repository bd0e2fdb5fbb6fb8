// The system menu: a small pop-up list (Restore, Move, Size, Minimize,
// Maximize, Close) opened from the system-menu box, Alt+Space or a click on
// an icon; it chooses with the mouse, the arrows and Enter, or a mnemonic,
// and posts the WM_SYSCOMMAND of the choice to its window.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "base/AsciiCase.h"
#include "user/FrameMetrics.h"
#include "user/Tracking.h"
#include "user/WindowClasses.h"
#include "user/UserState.h"

namespace platform::user {
namespace {

using Kind = host::HostEvent::Kind;

struct Item {
    const char* text;  // "&" before the mnemonic; a tab before the shortcut
    WPARAM command;    // 0: a separator
};

constexpr Item kItems[] = {
    {"&Restore", SC_RESTORE}, {"&Move", SC_MOVE},         {"&Size", SC_SIZE},
    {"Mi&nimize", SC_MINIMIZE}, {"Ma&ximize", SC_MAXIMIZE}, {"", 0},
    {"&Close\tAlt+F4", SC_CLOSE},
};
constexpr int kItemCount = sizeof kItems / sizeof kItems[0];
constexpr int kItemHeight = 18;
constexpr int kSeparatorHeight = 8;
constexpr int kMenuWidth = 150;
constexpr char kMenuClass[] = "#32768";

struct MenuState {
    HWND menu = 0;
    HWND target = 0;
    int selected = 0;
};

MenuState& Menu() {
    static MenuState m;
    return m;
}

bool Enabled(const Window& t, WPARAM command) {
    bool special = t.iconic || t.maximized;
    switch (command) {
    case SC_RESTORE: return special;
    case SC_MOVE: return !t.maximized;
    case SC_SIZE: return (t.style & WS_THICKFRAME) && !special;
    case SC_MINIMIZE: return (t.style & WS_MINIMIZEBOX) && !t.iconic;
    case SC_MAXIMIZE: return (t.style & WS_MAXIMIZEBOX) && !t.maximized;
    case SC_CLOSE: return true;
    default: return false;
    }
}

int ItemTop(int index) {
    int y = 0;
    for (int i = 0; i < index; ++i) y += kItems[i].command ? kItemHeight : kSeparatorHeight;
    return y;
}

int ItemAt(int y) {
    for (int i = 0; i < kItemCount; ++i) {
        int h = kItems[i].command ? kItemHeight : kSeparatorHeight;
        if (y >= ItemTop(i) && y < ItemTop(i) + h) return kItems[i].command ? i : -1;
    }
    return -1;
}

void Choose(int index) {
    MenuState& m = Menu();
    Window* t = Find(m.target);
    if (index < 0 || index >= kItemCount || !t || !Enabled(*t, kItems[index].command)) return;
    HWND target = m.target;
    WPARAM command = kItems[index].command;
    CloseSystemMenu();
    PostInternal(target, WM_SYSCOMMAND, command, 0);
}

void PaintItems(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT all;
    GetClientRect(hwnd, &all);
    FillRect(dc, &all, static_cast<HBRUSH>(COLOR_MENU + 1));
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    SetBkMode(dc, TRANSPARENT);
    Window* t = Find(Menu().target);
    for (int i = 0; i < kItemCount; ++i) {
        int top = ItemTop(i);
        if (!kItems[i].command) {
            RECT line{0, static_cast<int16_t>(top + kSeparatorHeight / 2), all.right,
                      static_cast<int16_t>(top + kSeparatorHeight / 2 + 1)};
            FillRect(dc, &line, static_cast<HBRUSH>(COLOR_MENUTEXT + 1));
            continue;
        }
        RECT row{0, static_cast<int16_t>(top), all.right, static_cast<int16_t>(top + kItemHeight)};
        bool selected = i == Menu().selected;
        if (selected) FillRect(dc, &row, static_cast<HBRUSH>(COLOR_HIGHLIGHT + 1));
        bool enabled = t && Enabled(*t, kItems[i].command);
        SetTextColor(dc, GetSysColor(!enabled ? COLOR_GRAYTEXT
                                     : selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
        std::string text = kItems[i].text;
        std::string shortcut;
        if (size_t tab = text.find('\t'); tab != std::string::npos) {
            shortcut = text.substr(tab + 1);
            text = text.substr(0, tab);
        }
        RECT label{16, row.top, static_cast<int16_t>(all.right - 8), row.bottom};
        DrawText(dc, text.c_str(), -1, &label, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        if (!shortcut.empty())
            DrawText(dc, shortcut.c_str(), -1, &label,
                     DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    EndPaint(hwnd, &ps);
}

LRESULT CALLBACK MenuProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case WM_PAINT: PaintItems(hwnd); return 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN: {
        int index = ItemAt(static_cast<int16_t>(HIWORD(lParam)));
        if (index >= 0 && index != Menu().selected) {
            Menu().selected = index;
            InvalidateRect(hwnd, nullptr, FALSE);
        }
        return 0;
    }
    case WM_LBUTTONUP: Choose(ItemAt(static_cast<int16_t>(HIWORD(lParam)))); return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

void RegisterMenuClass() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterControlClass({kMenuClass, MenuProc, CS_SAVEBITS, nullptr, COLOR_MENU});
}

void MoveSelection(int step) {
    MenuState& m = Menu();
    for (int n = 0; n < kItemCount; ++n) {
        m.selected = (m.selected + step + kItemCount) % kItemCount;
        if (kItems[m.selected].command) break;
    }
    InvalidateRect(m.menu, nullptr, FALSE);
}

int Mnemonic(int ch) {
    for (int i = 0; i < kItemCount; ++i) {
        const char* amp = std::strchr(kItems[i].text, '&');
        if (amp && AsciiLower(static_cast<unsigned char>(amp[1])) == AsciiLower(ch)) return i;
    }
    return -1;
}

bool MenuKey(const host::HostEvent& e) {
    if (e.kind == Kind::Char) {
        if (int index = Mnemonic(e.ch); index >= 0) Choose(index);
        return true;
    }
    if (e.kind != Kind::KeyDown) return true;
    switch (e.vk) {
    case VK_UP: MoveSelection(-1); break;
    case VK_DOWN: MoveSelection(1); break;
    case VK_RETURN: Choose(Menu().selected); break;
    case VK_ESCAPE: case VK_MENU: case VK_F10: CloseSystemMenu(); break;
    default:
        if (e.vk >= 'A' && e.vk <= 'Z')
            if (int index = Mnemonic(e.vk); index >= 0) Choose(index);
        break;
    }
    return true;
}

}  // namespace

void OpenSystemMenu(HWND hwnd) {
    CloseSystemMenu();
    Window* t = Find(TopLevelOf(hwnd));
    if (!t || (!(t->style & WS_SYSMENU) && !t->iconic)) return;
    RegisterMenuClass();
    int height = ItemTop(kItemCount) + 2;
    Box r = t->rect;
    FrameLayout f = LayoutFrame(t->style, t->exStyle, r.right - r.left);
    int x = t->iconic ? r.left : r.left + f.border;
    int y = t->iconic ? r.top - height : r.top + f.top - 1;
    x = std::max(0, std::min(x, GetSystemMetrics(SM_CXSCREEN) - kMenuWidth));
    y = std::max(0, std::min(y, GetSystemMetrics(SM_CYSCREEN) - height));
    MenuState& m = Menu();
    m.target = t->hwnd;
    m.selected = t->iconic ? 0 : 1;
    if (!Enabled(*t, kItems[m.selected].command)) m.selected = kItemCount - 1;
    m.menu = CreateWindowEx(0, kMenuClass, "", WS_POPUP | WS_BORDER, x, y, kMenuWidth, height,
                            t->hwnd, 0, 0, nullptr);
    if (!m.menu) return;
    State().systemMenu = m.menu;
    ShowWindowInternal(m.menu, SW_SHOWNA);
}

void CloseSystemMenu() {
    MenuState& m = Menu();
    HWND menu = m.menu;
    m = MenuState{};
    State().systemMenu = 0;
    if (Find(menu)) DestroyWindow(menu);
}

bool SystemMenuEvent(const host::HostEvent& e) {
    MenuState& m = Menu();
    if (!Find(m.menu)) {
        m = MenuState{};
        return false;
    }
    if (e.kind == Kind::KeyDown || e.kind == Kind::KeyUp || e.kind == Kind::Char) return MenuKey(e);
    Window* menu = Find(m.menu);
    if (BoxContains(ScreenRect(*menu), e.x, e.y)) return false;  // the menu's own messages
    if (e.kind == Kind::MouseDown) CloseSystemMenu();
    return false;
}

}  // namespace platform::user
