// Menu mode: Alt alone highlights the system-menu box, Enter, Space and the
// arrows open the menu from there, Esc closes an open menu back to the box
// and leaves menu mode from it; meanwhile no key reaches the controls, and
// afterwards the focused control gets its keys again as plain keys.
#include "UserFixture.h"

using namespace usertest;
namespace drv = platform::offscreen;

namespace {

// The box's grey, and the dark grey the display inverts it to.
constexpr uint32_t kBoxFace = 0xC0C0C0, kBoxInverted = 0x808080;

class MenuModeTest : public UserTest {
protected:
    // A window at (10, 10) with a focused child that takes the keys.
    void Open() {
        drv::ResetWindows();
        top = Top("Menus", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 300, 200);
        child = Child(top, 1, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 20, 40, 100, 20);
        SetFocus(child);
        Drain();
    }
    // A pixel inside the system-menu box, clear of its bar.
    uint32_t BoxPixel() const { return drv::ScreenPixel(10 + 4 + 2, 10 + 4 + 2); }
    static bool MenuOpen() {
        char name[16] = "";
        GetClassName(GetTopWindow(0), name, sizeof name);
        return std::string(name) == "#32768";
    }
    // The messages that a probe key (Tab: nothing in menu mode) brings the child.
    std::vector<UINT> ProbeReachesChild() {
        platform::TraceStart();
        drv::PressKey(VK_TAB);
        Drain();
        return MessagesOf(child, {WM_KEYDOWN, WM_SYSKEYDOWN});
    }

    HWND top = 0, child = 0;
};

TEST_F(MenuModeTest, KeySequencesEnterAndLeaveMenuMode) {
    struct Case {
        const char* name;
        std::function<void()> keys;
        bool highlighted, menuOpen;
    };
    const auto alt = [] { drv::PressKey(VK_MENU); };
    const auto altSpace = [] { drv::Chord({VK_MENU, VK_SPACE}); };
    const auto esc = [] { drv::PressKey(VK_ESCAPE); };
    const Case cases[] = {
        {"Alt alone highlights the box", [&] { alt(); }, true, false},
        {"F10 alone too", [] { drv::PressKey(VK_F10); }, true, false},
        {"a second Alt leaves", [&] { alt(); alt(); }, false, false},
        {"Esc leaves", [&] { alt(); esc(); }, false, false},
        {"Enter opens the menu", [&] { alt(); drv::PressKey(VK_RETURN); }, true, true},
        {"Down opens the menu", [&] { alt(); drv::PressKey(VK_DOWN); }, true, true},
        {"Space opens the menu", [&] { alt(); drv::PressKey(VK_SPACE); }, true, true},
        {"Alt+Space opens the menu with the box", [&] { altSpace(); }, true, true},
        {"Esc closes the menu back to the box", [&] { altSpace(); esc(); }, true, false},
        {"a second Esc leaves", [&] { altSpace(); esc(); esc(); }, false, false},
        {"a third Esc is the control's", [&] { altSpace(); esc(); esc(); esc(); }, false, false},
        {"Alt leaves an open menu", [&] { altSpace(); alt(); }, false, false},
        {"Alt leaves after Esc", [&] { altSpace(); esc(); alt(); }, false, false},
        {"Alt with a letter is no menu mode", [] { drv::Chord({VK_MENU, 'S'}); }, false, false},
        {"Alt with Shift is no menu mode", [] { drv::Chord({VK_MENU, VK_SHIFT}); }, false, false},
        {"nor Alt after Ctrl", [] { drv::Chord({VK_CONTROL, VK_MENU}); }, false, false},
        {"a click between is no menu mode",
         [] {
             drv::KeyDown(VK_MENU);
             drv::Click(150, 150);
             drv::KeyUp(VK_MENU);
         },
         false, false},
        {"a click ends menu mode", [&] { alt(); drv::Click(150, 150); }, false, false},
    };
    for (const Case& c : cases) {
        Open();
        ASSERT_EQ(BoxPixel(), kBoxFace) << c.name;
        c.keys();
        Drain();
        EXPECT_EQ(BoxPixel(), c.highlighted ? kBoxInverted : kBoxFace) << c.name;
        EXPECT_EQ(MenuOpen(), c.menuOpen) << c.name;
        SetFocus(child);  // a click may have moved it
        Drain();
        // In menu mode no key reaches the control; out of it the key comes
        // as a plain key, Alt no longer held.
        std::vector<UINT> seen = ProbeReachesChild();
        EXPECT_EQ(seen, c.highlighted ? std::vector<UINT>{} : std::vector<UINT>{WM_KEYDOWN})
            << c.name;
        EXPECT_GE(GetKeyState(VK_MENU), 0) << c.name;
        EXPECT_GE(GetAsyncKeyState(VK_MENU), 0) << c.name;
        EXPECT_EQ(IsWindow(top), TRUE) << c.name;
    }
}

TEST_F(MenuModeTest, MenuChosenFromTheHighlightedBoxAndItsPicture) {
    Open();
    drv::PressKey(VK_MENU);
    Drain();
    if (const char* dir = std::getenv("GLYVANT_TEST_PICTURES"))
        drv::WritePng(std::string(dir) + "/menu-mode-box.png");
    drv::PressKey(VK_DOWN);  // opens on Move
    drv::PressKey(VK_DOWN);  // Size
    drv::PressKey(VK_DOWN);  // Minimize
    drv::PressKey(VK_RETURN);
    Drain();
    EXPECT_TRUE(IsIconic(top));
    EXPECT_FALSE(MenuOpen());
}

TEST_F(MenuModeTest, LeavingTheActiveWindowEndsMenuMode) {
    Open();
    HWND other = Top("Other", WS_OVERLAPPEDWINDOW, 320, 200, 200, 150);
    drv::PressKey(VK_MENU);
    Drain();
    ASSERT_EQ(BoxPixel(), kBoxInverted);
    ShowWindow(other, SW_SHOW);
    Drain();
    EXPECT_EQ(BoxPixel(), kBoxFace);
    EXPECT_EQ(GetActiveWindow(), other);
    SetActiveWindow(top);
    SetFocus(child);
    Drain();
    EXPECT_EQ(ProbeReachesChild(), std::vector<UINT>{WM_KEYDOWN});
}

// An icon has no box: Alt alone opens its menu at once, and Esc leaves.
TEST_F(MenuModeTest, IconOpensItsMenuAtOnce) {
    Open();
    ShowWindow(top, SW_MINIMIZE);
    Drain();
    ASSERT_TRUE(IsIconic(top));
    ASSERT_EQ(GetActiveWindow(), top);
    drv::PressKey(VK_MENU);
    Drain();
    EXPECT_TRUE(MenuOpen());
    drv::PressKey(VK_ESCAPE);
    Drain();
    EXPECT_FALSE(MenuOpen());
    drv::PressKey('R');  // no menu: the key goes to the icon, which has no use for it
    Drain();
    EXPECT_TRUE(IsIconic(top));
}

}  // namespace
