// The system menu and menu mode. Alt alone highlights the system-menu box;
// the list (Restore, Move, Size, Minimize, Maximize, Close) opens from there,
// from a click on the box or an icon, or from Alt+Space. It chooses with the
// mouse, the arrows and Enter, or a mnemonic, and posts the WM_SYSCOMMAND of
// the choice to its window. While menu mode lasts every key is its own.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "base/AsciiCase.h"
#include "FrameMetrics.h"
#include "FramePainter.h"
#include "Keyboard.h"
#include "Tracking.h"
#include "WindowClasses.h"
#include "UserState.h"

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

// Menu mode: the window whose system-menu box is highlighted, with its
// pop-up list open or not.
struct MenuState {
    HWND owner = 0;  // 0: not in menu mode
    HWND menu = 0;   // the open pop-up list; 0 while only the box is highlighted
    int selected = 0;
    bool menuKeyDown = false;  // Alt or F10 went down in menu mode: its release leaves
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

void RepaintFrame(HWND hwnd) {
    Window* w = Find(hwnd);
    if (w && IsShown(*w)) PaintFrame(hwnd);
}

// The pop-up list goes; menu mode stays.
void ClosePopup() {
    MenuState& m = Menu();
    HWND menu = m.menu;
    m.menu = 0;
    State().systemMenu = 0;
    if (Find(menu)) DestroyWindow(menu);
}

// Menu mode lasts while its window is shown and active.
bool MenuModeLive() {
    const MenuState& m = Menu();
    Window* w = Find(m.owner);
    return w && IsShown(*w) && State().active == m.owner;
}

void Choose(int index) {
    MenuState& m = Menu();
    Window* t = Find(m.owner);
    if (index < 0 || index >= kItemCount || !t || !Enabled(*t, kItems[index].command)) return;
    HWND target = m.owner;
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
    Window* t = Find(Menu().owner);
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

bool IsMenuKey(int vk) { return vk == VK_MENU || vk == VK_F10; }

// Keys while the pop-up list is open: the arrows move the selection, Enter
// or a mnemonic chooses, Esc closes the list back to the box (an icon has
// none: menu mode ends).
void PopupKey(const host::HostEvent& e) {
    MenuState& m = Menu();
    if (e.kind == Kind::Char) {
        if (int index = Mnemonic(e.ch); index >= 0) Choose(index);
        return;
    }
    switch (e.vk) {
    case VK_UP: MoveSelection(-1); break;
    case VK_DOWN: MoveSelection(1); break;
    case VK_RETURN: Choose(m.selected); break;
    case VK_ESCAPE: {
        ClosePopup();
        Window* t = Find(m.owner);
        if (!t || t->iconic) CloseSystemMenu();
        break;
    }
    default:
        if (e.vk >= 'A' && e.vk <= 'Z')
            if (int index = Mnemonic(e.vk); index >= 0) Choose(index);
        break;
    }
}

// Keys while only the box is highlighted: Enter, Space and the arrows down
// and up open the list, Esc leaves menu mode; other keys do nothing.
void BoxKey(const host::HostEvent& e) {
    if (e.kind != Kind::KeyDown) return;
    switch (e.vk) {
    case VK_RETURN: case VK_SPACE: case VK_DOWN: case VK_UP: OpenSystemMenu(Menu().owner); break;
    case VK_ESCAPE: CloseSystemMenu(); break;
    default: break;
    }
}

// Every key belongs to menu mode while it lasts. Alt or F10 pressed and
// released in it leaves it.
void MenuKey(const host::HostEvent& e) {
    MenuState& m = Menu();
    NoteTakenKey(e);
    if (e.kind == Kind::KeyUp) {
        if (IsMenuKey(e.vk) && m.menuKeyDown) CloseSystemMenu();
        return;
    }
    if (e.kind == Kind::KeyDown) {
        m.menuKeyDown = IsMenuKey(e.vk);
        if (m.menuKeyDown) return;
    }
    if (m.menu)
        PopupKey(e);
    else
        BoxKey(e);
}

}  // namespace

void EnterMenuMode(HWND hwnd) {
    Window* t = Find(TopLevelOf(hwnd));
    if (!t || !IsShown(*t)) return;
    if (t->iconic) return OpenSystemMenu(t->hwnd);
    FrameLayout f = LayoutFrame(t->style, t->exStyle, t->rect.right - t->rect.left);
    if (f.sysMenuBox.Empty()) return;  // no box to highlight
    if (Menu().owner != t->hwnd) CloseSystemMenu();
    Menu().owner = t->hwnd;
    RepaintFrame(t->hwnd);
}

void OpenSystemMenu(HWND hwnd) {
    Window* t = Find(TopLevelOf(hwnd));
    if (!t || (!(t->style & WS_SYSMENU) && !t->iconic)) return;
    if (Menu().owner == t->hwnd)
        ClosePopup();
    else
        CloseSystemMenu();
    RegisterMenuClass();
    int height = ItemTop(kItemCount) + 2;
    Box r = t->rect;
    FrameLayout f = LayoutFrame(t->style, t->exStyle, r.right - r.left);
    int x = t->iconic ? r.left : r.left + f.border;
    int y = t->iconic ? r.top - height : r.top + f.top - 1;
    x = std::max(0, std::min(x, GetSystemMetrics(SM_CXSCREEN) - kMenuWidth));
    y = std::max(0, std::min(y, GetSystemMetrics(SM_CYSCREEN) - height));
    MenuState& m = Menu();
    m.owner = t->hwnd;
    m.selected = t->iconic ? 0 : 1;
    if (!Enabled(*t, kItems[m.selected].command)) m.selected = kItemCount - 1;
    RepaintFrame(t->hwnd);
    m.menu = CreateWindowEx(0, kMenuClass, "", WS_POPUP | WS_BORDER, x, y, kMenuWidth, height,
                            t->hwnd, 0, 0, nullptr);
    if (!m.menu) return CloseSystemMenu();
    State().systemMenu = m.menu;
    ShowWindowInternal(m.menu, SW_SHOWNA);
}

void CloseSystemMenu() {
    HWND owner = Menu().owner;
    ClosePopup();
    Menu() = MenuState{};
    RepaintFrame(owner);
}

bool SystemMenuBoxHighlighted(HWND hwnd) {
    return hwnd && Menu().owner == hwnd && MenuModeLive();
}

bool SystemMenuEvent(const host::HostEvent& e) {
    MenuState& m = Menu();
    if (!m.owner) return false;
    if (!MenuModeLive()) {
        CloseSystemMenu();
        return false;
    }
    if (m.menu && !Find(m.menu)) ClosePopup();  // destroyed from elsewhere
    if (e.kind == Kind::KeyDown || e.kind == Kind::KeyUp || e.kind == Kind::Char) {
        MenuKey(e);
        return true;
    }
    // A click inside the list is the list's own; anywhere else it ends menu
    // mode and goes on to where it was made.
    if (Window* menu = Find(m.menu); menu && BoxContains(ScreenRect(*menu), e.x, e.y)) return false;
    if (e.kind == Kind::MouseDown) CloseSystemMenu();
    return false;
}

}  // namespace platform::user
