// A window minimized with the minimize box, with no other window to take
// over, loses activation (WM_ACTIVATE with WA_INACTIVE, where a program saves
// its focus) and gets it back as an icon, without the focus; restored (double
// click, the menu's Restore, SW_RESTORE) it gets WM_ACTIVATE and then
// WM_SETFOCUS, so a window that remembers its control gives the focus back
// to it, and a plain window takes it itself.
#include <memory>

#include "UserFixture.h"

using namespace usertest;
namespace drv = platform::offscreen;

namespace {

struct RestorePath {
    const char* name;
    void (*restore)(HWND icon);
};

void DoubleClickIcon(HWND icon) {
    RECT r;
    GetWindowRect(icon, &r);
    drv::DoubleClick(r.left + 30, r.top + 10);
}

void MenuRestore(HWND) {
    drv::Chord({VK_MENU, VK_SPACE});
    drv::PressKey('R');
}

void CallRestore(HWND icon) { ShowWindow(icon, SW_RESTORE); }

const RestorePath kPaths[] = {
    {"double click on the icon", DoubleClickIcon},
    {"the system menu's Restore", MenuRestore},
    {"ShowWindow SW_RESTORE", CallRestore},
};

class RestoreFocusTest : public UserTest {
protected:
    // A window at (100, 100) with two controls, the second focused, then
    // minimized by its minimize box.
    void OpenAndMinimize(bool remembers) {
        drv::ResetWindows();
        top = Top("Restore", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
        first = Child(top, 1, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 10, 80, 20);
        second = Child(top, 2, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 40, 80, 20);
        SetFocus(second);
        Drain();
        // The program's way of keeping its control: it saves the focus (when
        // it has one) as the window loses activation and passes the window's
        // focus on to it.
        HWND self = top;
        auto saved = std::make_shared<HWND>(0);
        CurrentHook() = [self, saved, remembers](HWND h, UINT m, WPARAM wp, LPARAM, LRESULT& r) {
            if (!remembers || h != self) return false;
            if (m == WM_ACTIVATE && wp == WA_INACTIVE && GetFocus()) *saved = GetFocus();
            if (m != WM_SETFOCUS || !*saved) return false;
            SetFocus(*saved);
            r = 0;
            return true;
        };
        platform::TraceStart();
        drv::Click(365, 110);  // the minimize box
        Drain();
    }

    HWND top = 0, first = 0, second = 0;
};

TEST_F(RestoreFocusTest, EachRestoreActivatesAndGivesTheFocusBack) {
    for (const RestorePath& path : kPaths) {
        for (bool remembers : {true, false}) {
            OpenAndMinimize(remembers);
            ASSERT_TRUE(IsIconic(top)) << path.name;
            ASSERT_EQ(GetActiveWindow(), top) << path.name << ": the icon stays active";
            ASSERT_EQ(GetFocus(), HWND(0)) << path.name;
            std::vector<Delivery> minimized = Deliveries({WM_ACTIVATE});
            ASSERT_EQ(minimized.size(), 2u) << path.name;
            EXPECT_EQ(minimized[0].wParam, WA_INACTIVE) << path.name;
            EXPECT_NE(minimized[1].wParam, WA_INACTIVE) << path.name;
            EXPECT_NE(HIWORD(minimized[1].lParam), 0) << path.name << ": active as an icon";
            platform::TraceStart();
            path.restore(top);
            Drain();
            EXPECT_FALSE(IsIconic(top)) << path.name;
            EXPECT_EQ(GetActiveWindow(), top) << path.name;
            EXPECT_EQ(GetFocus(), remembers ? second : top) << path.name;
            std::vector<Delivery> d = Deliveries({WM_ACTIVATE, WM_SETFOCUS});
            ASSERT_GE(d.size(), 2u) << path.name;
            EXPECT_EQ(d[0], (Delivery{top, WM_ACTIVATE, 0, 0})) << path.name;
            EXPECT_NE(d[0].wParam, WA_INACTIVE) << path.name;
            EXPECT_EQ(HIWORD(d[0].lParam), 0) << path.name << ": no longer minimized";
            EXPECT_EQ(d[1], (Delivery{top, WM_SETFOCUS, 0, 0})) << path.name;
            // The next key reaches the control as a plain key.
            platform::TraceStart();
            drv::PressKey(VK_DOWN);
            Drain();
            EXPECT_EQ(MessagesOf(remembers ? second : top, {WM_KEYDOWN}), std::vector<UINT>{WM_KEYDOWN})
                << path.name;
        }
    }
}

// A window restored while another one is active is activated as any window
// is, the other one losing activation first.
TEST_F(RestoreFocusTest, RestoringAnInactiveIconActivatesIt) {
    OpenAndMinimize(true);
    HWND other = Top("Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 50, 200, 150);
    Drain();
    ASSERT_EQ(GetActiveWindow(), other);
    platform::TraceStart();
    ShowWindow(top, SW_RESTORE);
    Drain();
    EXPECT_EQ(GetActiveWindow(), top);
    EXPECT_EQ(GetFocus(), second);
    std::vector<Delivery> d = Deliveries({WM_ACTIVATE});
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0], (Delivery{other, WM_ACTIVATE, 0, 0}));
    EXPECT_EQ(d[1], (Delivery{top, WM_ACTIVATE, 0, 0}));
}

}  // namespace
