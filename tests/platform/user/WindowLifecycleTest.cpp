// Creation and destruction: message order, failures, handles, the trace.
#include "UserFixture.h"

using namespace usertest;

namespace {

const std::set<UINT> kLifecycle = {WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE,
                                   WM_SHOWWINDOW, WM_DESTROY, WM_NCDESTROY};

TEST_F(UserTest, CreationSendsItsMessagesInOrderThenShows) {
    HWND w = Top("Order", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ASSERT_NE(w, HWND(0));
    EXPECT_EQ(MessagesOf(w, kLifecycle),
              (std::vector<UINT>{WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE,
                                 WM_SHOWWINDOW}));
    EXPECT_TRUE(IsWindowVisible(w));
    EXPECT_EQ(GetActiveWindow(), w);
}

TEST_F(UserTest, CreationWithoutVisibleStaysHidden) {
    HWND w = Top("Hidden", WS_OVERLAPPEDWINDOW);
    EXPECT_EQ(MessagesOf(w, kLifecycle),
              (std::vector<UINT>{WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE}));
    EXPECT_FALSE(IsWindowVisible(w));
    EXPECT_EQ(GetActiveWindow(), HWND(0));
}

TEST_F(UserTest, RefusedCreationDestroysTheWindowAndReturnsZero) {
    struct Case {
        UINT refused;
        LRESULT answer;
        std::vector<UINT> expected;
    };
    const Case cases[] = {
        {WM_NCCREATE, FALSE, {WM_NCCREATE, WM_NCDESTROY}},
        {WM_CREATE, -1, {WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_DESTROY, WM_NCDESTROY}},
    };
    for (const Case& c : cases) {
        platform::TraceStart();
        HWND seen = 0;
        CurrentHook() = [&](HWND h, UINT m, WPARAM, LPARAM, LRESULT& r) {
            seen = h;
            if (m != c.refused) return false;
            r = c.answer;
            return true;
        };
        EXPECT_EQ(Top("Refused"), HWND(0)) << c.refused;
        EXPECT_FALSE(IsWindow(seen));
        EXPECT_EQ(MessagesOf(seen, kLifecycle), c.expected) << c.refused;
        ASSERT_EQ(platform::TraceCount("CreateWindowEx"), 1u);
        EXPECT_EQ(platform::Trace().back().result, 0);
    }
}

TEST_F(UserTest, CreationFailsCleanlyForBadArguments) {
    platform::InjectFault(platform::Fault::NextWindowCreation);
    EXPECT_EQ(Top("Faulted"), HWND(0));
    EXPECT_NE(Top("Next one works"), HWND(0));
    EXPECT_EQ(CreateWindow("NoSuchClass", "", WS_OVERLAPPED, 0, 0, 10, 10, 0, 0, 0, nullptr), HWND(0));
    EXPECT_EQ(CreateWindow(kTestClass, "", WS_CHILD, 0, 0, 10, 10, 0, 0, 0, nullptr), HWND(0));
    EXPECT_EQ(CreateWindow(kTestClass, "", WS_CHILD, 0, 0, 10, 10, HWND(0x7777), 0, 0, nullptr), HWND(0));
    EXPECT_TRUE(Deliveries({WM_NCCREATE}).size() == 1u);  // only the window that worked
}

TEST_F(UserTest, TraceRecordsCreationArguments) {
    HWND parent = Top("Parent");
    platform::TraceStart();
    HWND child = CreateWindowEx(WS_EX_NOPARENTNOTIFY, "usertestclass", "Kid", WS_CHILD | WS_BORDER,
                                1, 2, 30, 40, parent, static_cast<HMENU>(77), 0, nullptr);
    ASSERT_NE(child, HWND(0));
    const platform::TraceEntry& e = platform::Trace().back();
    EXPECT_EQ(e.call, "CreateWindowEx");
    EXPECT_EQ(e.text, "usertestclass");
    EXPECT_EQ(e.args, (std::vector<long>{WS_EX_NOPARENTNOTIFY, WS_CHILD | WS_BORDER, 1, 2, 30, 40,
                                         HandleValue(parent), 77}));
    EXPECT_EQ(e.result, HandleValue(child));
    EXPECT_EQ(GetDlgCtrlID(child), 77);
    EXPECT_EQ(GetParent(child), parent);
}

TEST_F(UserTest, DestroyGoesDownWithDestroyAndBackUpWithNcDestroy) {
    HWND top = Top("Top");
    HWND a = Child(top, 1);
    HWND a1 = Child(a, 11);
    HWND b = Child(top, 2);
    platform::TraceStart();
    EXPECT_TRUE(DestroyWindow(top));
    std::vector<Delivery> got = Deliveries({WM_DESTROY, WM_NCDESTROY});
    std::vector<Delivery> expected = {
        {top, WM_DESTROY, 0, 0},   {a, WM_DESTROY, 0, 0},     {a1, WM_DESTROY, 0, 0},
        {b, WM_DESTROY, 0, 0},     {a1, WM_NCDESTROY, 0, 0},  {a, WM_NCDESTROY, 0, 0},
        {b, WM_NCDESTROY, 0, 0},   {top, WM_NCDESTROY, 0, 0},
    };
    EXPECT_EQ(got, expected);
    for (HWND h : {top, a, a1, b}) EXPECT_FALSE(IsWindow(h));
    EXPECT_FALSE(DestroyWindow(top));
}

TEST_F(UserTest, WindowIsHiddenAndStillValidDuringItsDestroy) {
    HWND top = Top("Top");
    bool visibleInDestroy = true, validInDestroy = false, secondDestroy = true;
    CurrentHook() = [&](HWND h, UINT m, WPARAM, LPARAM, LRESULT&) {
        if (m == WM_DESTROY && h == top) {
            visibleInDestroy = IsWindowVisible(h);
            validInDestroy = IsWindow(h);
            secondDestroy = DestroyWindow(h);  // re-entrant destruction is refused
        }
        return false;
    };
    DestroyWindow(top);
    EXPECT_FALSE(visibleInDestroy);
    EXPECT_TRUE(validInDestroy);
    EXPECT_FALSE(secondDestroy);
}

TEST_F(UserTest, HandlesAreNotReusedAfterDestruction) {
    std::set<HWND> seen;
    for (int i = 0; i < 50; ++i) {
        HWND w = Top("Churn", WS_OVERLAPPED);
        ASSERT_NE(w, HWND(0));
        EXPECT_TRUE(seen.insert(w).second);
        DestroyWindow(w);
        EXPECT_FALSE(IsWindow(w));
    }
}

TEST_F(UserTest, DestroyingAParentDestroysOwnedPopups) {
    HWND owner = Top("Owner");
    HWND popup = CreateWindow(kTestClass, "Popup", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, owner, 0, 0,
                              nullptr);
    ASSERT_NE(popup, HWND(0));
    EXPECT_EQ(GetParent(popup), owner);
    EXPECT_EQ(GetWindow(popup, GW_OWNER), owner);
    EXPECT_FALSE(IsChild(owner, popup));
    DestroyWindow(owner);
    EXPECT_FALSE(IsWindow(popup));
}

TEST_F(UserTest, DefaultPositionAndSizeForOverlappedWindows) {
    HWND w = CreateWindow(kTestClass, "", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                          CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, 0, nullptr);
    RECT r;
    GetWindowRect(w, &r);
    EXPECT_GT(r.right - r.left, 100);
    EXPECT_GT(r.bottom - r.top, 100);
    EXPECT_LE(r.right, 640);
    EXPECT_LE(r.bottom, 480);
}

// The style reports WS_VISIBLE while the window is shown, as Windows 3.1's did.
TEST_F(UserTest, StyleSaysWhetherTheWindowIsShown) {
    HWND w = Top("Shown", WS_OVERLAPPEDWINDOW);
    EXPECT_EQ(GetWindowLong(w, GWL_STYLE) & WS_VISIBLE, 0);
    ShowWindow(w, SW_SHOWNORMAL);
    EXPECT_NE(GetWindowLong(w, GWL_STYLE) & WS_VISIBLE, 0);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLong(w, GWL_STYLE)) & ~WS_VISIBLE, static_cast<DWORD>(WS_OVERLAPPEDWINDOW));
    ShowWindow(w, SW_HIDE);
    EXPECT_EQ(GetWindowLong(w, GWL_STYLE) & WS_VISIBLE, 0);
    DestroyWindow(w);
}

TEST_F(UserTest, WindowTextGoesThroughMessages) {
    HWND w = Top("Caption");
    char buffer[4];
    EXPECT_EQ(GetWindowText(w, buffer, sizeof buffer), 3);
    EXPECT_STREQ(buffer, "Cap");
    EXPECT_EQ(GetWindowTextLength(w), 7);
    SetWindowText(w, "New");
    EXPECT_EQ(platform::offscreen::WindowText(w), "New");
    EXPECT_EQ(GetWindowText(HWND(0x7777), buffer, sizeof buffer), 0);
}

}  // namespace
