// Menu mode in the help window: Alt alone highlights its system-menu box and
// keeps the keys from the topic, Esc steps back out, and the topic scrolls
// by its keys again afterwards.
#include <string>
#include <vector>

#include "../user/UserFixture.h"
#include "tests/helpers/TempMachine.h"

namespace {

namespace drv = platform::offscreen;

constexpr char kHelpFile[] = "C:\\HELP\\TEST.HLP";
constexpr uint32_t kBoxFace = 0xC0C0C0, kBoxInverted = 0x808080;

std::string LongHelp() {
    std::string text = "@title Menu Help\n@topic index Contents\n";
    for (int i = 1; i <= 60; ++i) text += "Paragraph " + std::to_string(i) + " of the topic.\n\n";
    return text;
}

class HelpMenuModeTest : public usertest::UserTest {
protected:
    void SetUp() override {
        UserTest::SetUp();
        testhelp::WriteHostFile(machine.SystemDrive() + "/help/test.hlp", LongHelp());
        owner = Top("Owner");
    }
    void TearDown() override {
        WinHelp(owner, kHelpFile, HELP_QUIT, 0);
        UserTest::TearDown();
    }
    static HWND View() { return GetDlgItem(GetActiveWindow(), 100); }
    static uint32_t BoxPixel() {
        RECT r;
        GetWindowRect(GetActiveWindow(), &r);
        return drv::ScreenPixel(r.left + 4 + 2, r.top + 4 + 2);
    }
    // Page Down: scrolls the topic, or nothing in menu mode.
    static bool PageDownScrolls() {
        int before = GetScrollPos(View(), SB_VERT);
        drv::PressKey(VK_NEXT);
        usertest::Drain();
        return GetScrollPos(View(), SB_VERT) > before;
    }

    testhelp::TempMachine machine;
    HWND owner = 0;
};

TEST_F(HelpMenuModeTest, AltAloneAndEscInTheHelpWindow) {
    struct Case {
        const char* name;
        std::vector<std::vector<int>> chords;  // each pressed in order, released in reverse
        bool highlighted;
    };
    const Case cases[] = {
        {"Alt alone", {{VK_MENU}}, true},
        {"Alt twice", {{VK_MENU}, {VK_MENU}}, false},
        {"Alt, Esc", {{VK_MENU}, {VK_ESCAPE}}, false},
        {"Alt+Space, Esc", {{VK_MENU, VK_SPACE}, {VK_ESCAPE}}, true},
        {"Alt+Space, Esc, Esc", {{VK_MENU, VK_SPACE}, {VK_ESCAPE}, {VK_ESCAPE}}, false},
        {"Alt+Space, Esc, Esc, Esc", {{VK_MENU, VK_SPACE}, {VK_ESCAPE}, {VK_ESCAPE}, {VK_ESCAPE}}, false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WinHelp(owner, kHelpFile, HELP_INDEX, 0)) << c.name;
        usertest::Drain();
        ASSERT_EQ(BoxPixel(), kBoxFace) << c.name;
        for (const std::vector<int>& chord : c.chords) {
            for (int k : chord) drv::KeyDown(k);
            for (auto it = chord.rbegin(); it != chord.rend(); ++it) drv::KeyUp(*it);
        }
        usertest::Drain();
        EXPECT_EQ(BoxPixel(), c.highlighted ? kBoxInverted : kBoxFace) << c.name;
        EXPECT_EQ(PageDownScrolls(), !c.highlighted) << c.name;
        EXPECT_EQ(GetFocus(), View()) << c.name;
        WinHelp(owner, kHelpFile, HELP_QUIT, 0);
        usertest::Drain();
    }
}

}  // namespace
