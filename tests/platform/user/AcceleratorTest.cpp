// Accelerator tables: virtual-key entries on key-down, ASCII entries on the
// character, Alt/Shift/Control as flagged; WM_COMMAND with 1 in lParam's high word.
#include "UserFixture.h"
#include "res/ResourceLookup.h"

using namespace usertest;
namespace drv = platform::offscreen;
namespace res = platform::res;

namespace {

constexpr res::AcceleratorEntry kEntries[] = {
    {res::kAccelAlt | res::kAccelNoInvert, 's', 102},
    {res::kAccelAlt | res::kAccelNoInvert, 'q', 116},
    {res::kAccelVirtKey | res::kAccelNoInvert, VK_F1, 114},
    {res::kAccelVirtKey | res::kAccelShift, VK_F2, 201},
    {res::kAccelVirtKey | res::kAccelControl, 'Z', 202},
    {0, 'x', 203},
};
const res::AcceleratorTable kTable = {"KEYS", kEntries, sizeof kEntries / sizeof kEntries[0]};
const res::ResourceSet kSet = {"", &kTable, 1, nullptr, 0, nullptr, 0, nullptr, 0};

class AcceleratorTest : public UserTest {
protected:
    res::ScopedResources resources{kSet};
};

TEST_F(AcceleratorTest, TableMatchesKeysAsFlagged) {
    struct Case {
        const char* name;
        std::function<void()> input;
        std::vector<WPARAM> commands;
    };
    const Case cases[] = {
        {"Alt+S", [] { drv::Chord({VK_MENU, 'S'}); }, {102}},
        {"S alone", [] { drv::PressKey('S'); }, {}},
        {"Alt+Shift+S is an upper-case S", [] { drv::Chord({VK_MENU, VK_SHIFT, 'S'}); }, {}},
        {"Alt+Q", [] { drv::Chord({VK_MENU, 'Q'}); }, {116}},
        {"F1", [] { drv::PressKey(VK_F1); }, {114}},
        {"Shift+F1 has a Shift the entry lacks", [] { drv::Chord({VK_SHIFT, VK_F1}); }, {}},
        {"Shift+F2", [] { drv::Chord({VK_SHIFT, VK_F2}); }, {201}},
        {"F2 without Shift", [] { drv::PressKey(VK_F2); }, {}},
        {"Ctrl+Z", [] { drv::Chord({VK_CONTROL, 'Z'}); }, {202}},
        {"plain x", [] { drv::PressKey('X'); }, {203}},
        {"Alt+X is not plain x", [] { drv::Chord({VK_MENU, 'X'}); }, {}},
    };
    for (const Case& c : cases) {
        HWND w = Top("Accel");
        SetFocus(w);
        HACCEL table = LoadAccelerators(0, "keys");
        ASSERT_NE(table, HACCEL(0));
        Drain();
        platform::TraceStart();
        c.input();
        Drain(table, w);
        std::vector<WPARAM> got;
        for (const Delivery& d : Deliveries({WM_COMMAND})) {
            got.push_back(d.wParam);
            EXPECT_EQ(HIWORD(d.lParam), 1) << c.name;
        }
        EXPECT_EQ(got, c.commands) << c.name;
        DestroyWindow(w);
    }
}

TEST_F(AcceleratorTest, TranslatedKeysAreNotDispatched) {
    HWND w = Top("Accel");
    SetFocus(w);
    HACCEL table = LoadAccelerators(0, "KEYS");
    Drain();
    platform::TraceStart();
    drv::Chord({VK_MENU, 'S'});
    Drain(table, w);
    EXPECT_TRUE(MessagesOf(w, {WM_SYSCHAR}).empty());
    EXPECT_EQ(LoadAccelerators(0, "missing"), HACCEL(0));
    MSG msg{};
    EXPECT_EQ(TranslateAccelerator(w, 0, &msg), 0);
    EXPECT_EQ(TranslateAccelerator(w, table, nullptr), 0);
}

}  // namespace
