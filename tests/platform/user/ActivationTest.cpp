// Activation and focus: the messages to the window losing and the window
// gaining, the focus the window manager gives, the host's focus.
#include "UserFixture.h"

using namespace usertest;
namespace drv = platform::offscreen;

namespace {

const std::set<UINT> kActivation = {WM_NCACTIVATE, WM_ACTIVATE, WM_SETFOCUS, WM_KILLFOCUS};

TEST_F(UserTest, ActivatingAnotherWindowDeactivatesTheFirstThenFocuses) {
    HWND a = Top("A");
    HWND b = Top("B", WS_OVERLAPPEDWINDOW);
    ShowWindow(b, SW_SHOWNOACTIVATE);
    ASSERT_EQ(GetActiveWindow(), a);
    ASSERT_EQ(GetFocus(), a);
    platform::TraceStart();
    EXPECT_EQ(SetActiveWindow(b), a);
    // DefWindowProc's WM_ACTIVATE gives the focus: the old focus loses it last.
    std::vector<Delivery> expected = {
        {a, WM_NCACTIVATE, FALSE, 0}, {a, WM_ACTIVATE, WA_INACTIVE, 0},
        {b, WM_NCACTIVATE, TRUE, 0},  {b, WM_ACTIVATE, WA_ACTIVE, 0},
        {a, WM_KILLFOCUS, 0, 0},      {b, WM_SETFOCUS, 0, 0},
    };
    std::vector<Delivery> got = Deliveries(kActivation);
    ASSERT_EQ(got, expected);
    EXPECT_EQ(got[1].wParam, WA_INACTIVE);
    EXPECT_EQ(LowWordWindow(got[1].lParam), b);
    EXPECT_EQ(got[3].wParam, WA_ACTIVE);
    EXPECT_EQ(LowWordWindow(got[3].lParam), a);
    EXPECT_EQ(GetFocus(), b);
}

TEST_F(UserTest, WindowHandlingActivateItselfStillGetsTheFocus) {
    // Like a main window that keeps its own focus memory: WM_ACTIVATE answered
    // without default processing, then WM_SETFOCUS passes the focus on.
    HWND main = Top("Main", WS_OVERLAPPEDWINDOW);
    HWND edit = Child(main, 1);
    HWND saved = 0;
    CurrentHook() = [&](HWND h, UINT m, WPARAM wp, LPARAM, LRESULT& r) {
        if (h != main) return false;
        if (m == WM_ACTIVATE) {
            if (wp == WA_INACTIVE) saved = GetFocus();
            r = 0;
            return true;
        }
        if (m == WM_SETFOCUS) {
            SetFocus(saved ? saved : edit);
            r = 0;
            return true;
        }
        return false;
    };
    ShowWindow(main, SW_SHOWNORMAL);
    EXPECT_EQ(GetActiveWindow(), main);
    EXPECT_EQ(GetFocus(), edit);
    // Another program takes the host's focus, then gives it back.
    HWND other = Child(main, 2);
    SetFocus(other);
    drv::HostFocus(false);
    Drain();
    EXPECT_EQ(GetActiveWindow(), HWND(0));
    EXPECT_EQ(GetFocus(), HWND(0));
    EXPECT_EQ(saved, other);
    drv::HostFocus(true);
    Drain();
    EXPECT_EQ(GetActiveWindow(), main);
    EXPECT_EQ(GetFocus(), other);
}

TEST_F(UserTest, SetFocusSendsKillFocusThenSetFocus) {
    HWND top = Top("Top");
    HWND one = Child(top, 1), two = Child(top, 2);
    SetFocus(one);
    platform::TraceStart();
    EXPECT_EQ(SetFocus(two), one);
    std::vector<Delivery> got = Deliveries({WM_SETFOCUS, WM_KILLFOCUS});
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], (Delivery{one, WM_KILLFOCUS, 0, 0}));
    EXPECT_EQ(ParamHandle<HWND>(got[0].wParam), two);
    EXPECT_EQ(got[1], (Delivery{two, WM_SETFOCUS, 0, 0}));
    EXPECT_EQ(ParamHandle<HWND>(got[1].wParam), one);
    EXPECT_EQ(SetFocus(HWND(0x7777)), HWND(0));
    EXPECT_EQ(GetFocus(), two);
}

TEST_F(UserTest, FocusInAnInactiveWindowActivatesIt) {
    HWND a = Top("A");
    HWND b = Top("B");
    HWND inA = Child(a, 1);
    ASSERT_EQ(GetActiveWindow(), b);
    SetFocus(inA);
    EXPECT_EQ(GetActiveWindow(), a);
    EXPECT_EQ(GetFocus(), inA);
}

TEST_F(UserTest, DestroyingOrHidingTheActiveWindowActivatesAnother) {
    HWND a = Top("A");
    HWND b = Top("B");
    ASSERT_EQ(GetActiveWindow(), b);
    DestroyWindow(b);
    EXPECT_EQ(GetActiveWindow(), a);
    EXPECT_EQ(GetFocus(), a);
    ShowWindow(a, SW_HIDE);
    EXPECT_EQ(GetActiveWindow(), HWND(0));
    EXPECT_EQ(GetFocus(), HWND(0));
}

TEST_F(UserTest, DestroyingTheFocusedChildMovesTheFocusToItsParent) {
    HWND top = Top("Top");
    HWND kid = Child(top, 1);
    SetFocus(kid);
    DestroyWindow(kid);
    EXPECT_EQ(GetFocus(), top);
}

TEST_F(UserTest, DisabledOwnerLeavesActivationToItsPopup) {
    HWND owner = Top("Owner");
    HWND kid = Child(owner, 1);
    SetFocus(kid);
    HWND dialog = CreateWindow(kTestClass, "Dialog", WS_POPUP | WS_CAPTION, 50, 50, 100, 80,
                               owner, 0, 0, nullptr);
    EnableWindow(owner, FALSE);
    ShowWindow(dialog, SW_SHOW);
    EXPECT_EQ(GetActiveWindow(), dialog);
    EXPECT_FALSE(IsWindowEnabled(owner));
    EnableWindow(owner, TRUE);
    DestroyWindow(dialog);
    EXPECT_EQ(GetActiveWindow(), owner);
}

}  // namespace
