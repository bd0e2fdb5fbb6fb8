// Sending and posting: re-entrancy, queue order, WM_QUIT, the idle wait,
// broadcasts, window procedures replaced through GWL_WNDPROC.
#include <chrono>

#include "UserFixture.h"

using namespace usertest;

namespace {

constexpr UINT kPing = WM_USER + 1;
constexpr UINT kPong = WM_USER + 2;

TEST_F(UserTest, SendMessageIsImmediateAndReentrant) {
    HWND w = Top("Nested");
    std::vector<int> depthSeen;
    int depth = 0;
    CurrentHook() = [&](HWND h, UINT m, WPARAM wp, LPARAM, LRESULT& r) {
        if (m != kPing) return false;
        ++depth;
        depthSeen.push_back(depth);
        r = wp == 0 ? 1 : 1 + SendMessage(h, kPing, wp - 1, 0);
        --depth;
        return true;
    };
    EXPECT_EQ(SendMessage(w, kPing, 3, 0), 4);
    EXPECT_EQ(depthSeen, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(SendMessage(HWND(0x7777), kPing, 0, 0), 0);  // no such window: nothing called
}

TEST_F(UserTest, PostedMessagesWaitForTheLoopAndKeepTheirOrder) {
    HWND w = Top("Posted");
    Drain();
    std::vector<WPARAM> order;
    CurrentHook() = [&](HWND, UINT m, WPARAM wp, LPARAM, LRESULT&) {
        if (m == kPing) order.push_back(wp);
        return false;
    };
    PostMessage(w, kPing, 1, 0);
    PostMessage(w, kPing, 2, 0);
    SendMessage(w, kPing, 3, 0);
    EXPECT_EQ(order, (std::vector<WPARAM>{3}));
    Drain();
    EXPECT_EQ(order, (std::vector<WPARAM>{3, 1, 2}));
    EXPECT_EQ(platform::TraceCount("PostMessage"), 2u);
    EXPECT_FALSE(PostMessage(HWND(0x7777), kPing, 0, 0));
}

TEST_F(UserTest, QuitComesAfterPostedMessagesWithItsCode) {
    HWND w = Top("Quit");
    Drain();
    PostQuitMessage(7);
    PostMessage(w, kPing, 0, 0);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, kPing);
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_FALSE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.wParam, 7);
    EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));  // taken once only
}

TEST_F(UserTest, PeekMessageOnAnEmptyQueueWaitsBrieflyThenReturnsFalse) {
    MSG msg;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
    auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_LT(elapsed, std::chrono::seconds(2));  // it returns, it does not block
}

TEST_F(UserTest, PeekMessageFiltersByWindowAndRange) {
    HWND a = Top("A"), b = Top("B");
    Drain();
    PostMessage(a, kPing, 0, 0);
    PostMessage(b, kPong, 0, 0);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, b, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, kPong);
    EXPECT_FALSE(PeekMessage(&msg, 0, kPong, kPong, PM_REMOVE));
    ASSERT_TRUE(PeekMessage(&msg, 0, kPing, kPing, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, a);
}

TEST_F(UserTest, BroadcastReachesEveryTopLevelWindowButNoChild) {
    HWND a = Top("A"), b = Top("B", WS_OVERLAPPEDWINDOW);
    HWND kid = Child(a, 5);
    Drain();
    platform::TraceStart();
    SendMessage(HWND_BROADCAST, WM_FONTCHANGE, 0, 0);
    PostMessage(HWND_BROADCAST, kPing, 0, 0);
    Drain();
    for (HWND h : {a, b}) {
        EXPECT_EQ(MessagesOf(h, {WM_FONTCHANGE}).size(), 1u);
        EXPECT_EQ(MessagesOf(h, {kPing}).size(), 1u);
    }
    EXPECT_TRUE(MessagesOf(kid, {WM_FONTCHANGE, kPing}).empty());
}

LRESULT CALLBACK Replacement(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LONG g_previous = 0;

LRESULT CALLBACK Replacement(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kPing) return 100 + CallWindowProc(g_previous, hwnd, message, wParam, lParam);
    return CallWindowProc(reinterpret_cast<WNDPROC>(static_cast<intptr_t>(g_previous)), hwnd,
                          message, wParam, lParam);
}

TEST_F(UserTest, ReplacingTheProcedureThroughGwlWndProc) {
    HWND w = Top("Subclassed");
    CurrentHook() = [](HWND, UINT m, WPARAM, LPARAM, LRESULT& r) {
        r = 5;
        return m == kPing;
    };
    LONG original = GetWindowLong(w, GWL_WNDPROC);
    g_previous = SetWindowLong(w, GWL_WNDPROC, Replacement);
    EXPECT_EQ(g_previous, original);
    EXPECT_NE(GetWindowLong(w, GWL_WNDPROC), original);
    EXPECT_EQ(SendMessage(w, kPing, 0, 0), 105);
    EXPECT_EQ(platform::TraceCount("SetWindowLong"), 1u);
    // Putting the first value back restores the first procedure.
    SetWindowLong(w, GWL_WNDPROC, g_previous);
    EXPECT_EQ(SendMessage(w, kPing, 0, 0), 5);
    EXPECT_EQ(SetWindowLong(w, GWL_WNDPROC, 0x1234), 0);  // not a procedure: refused
    EXPECT_EQ(SendMessage(w, kPing, 0, 0), 5);
}

TEST_F(UserTest, WindowWordsAndStyles) {
    HWND top = Top("Top");
    HWND kid = Child(top, 42);
    EXPECT_EQ(GetWindowWord(kid, GWW_ID), 42);
    EXPECT_EQ(SetWindowWord(kid, GWW_ID, 43), 42);
    EXPECT_EQ(GetDlgItem(top, 43), kid);
    EXPECT_EQ(HWND(GetWindowWord(kid, GWW_HWNDPARENT)), top);
    LONG style = GetWindowLong(kid, GWL_STYLE);
    EXPECT_TRUE(style & WS_CHILD);
    SetWindowLong(kid, GWL_STYLE, style | WS_BORDER);
    EXPECT_TRUE(GetWindowLong(kid, GWL_STYLE) & WS_BORDER);
}

TEST_F(UserTest, ClassesRegisterOnceAndUnregisterWhenUnused) {
    WNDCLASS wc{};
    wc.lpfnWndProc = TestProc;
    wc.style = CS_DBLCLKS;
    wc.lpszClassName = "Another";
    EXPECT_NE(RegisterClass(&wc), 0);
    EXPECT_EQ(RegisterClass(&wc), 0);  // already there
    WNDCLASS info{};
    ASSERT_TRUE(GetClassInfo(0, "ANOTHER", &info));
    EXPECT_EQ(info.style, CS_DBLCLKS);
    EXPECT_EQ(info.lpfnWndProc, TestProc);
    HWND w = Top("Of Another", WS_OVERLAPPED, 0, 0, 10, 10, "another");
    ASSERT_NE(w, HWND(0));
    EXPECT_FALSE(UnregisterClass("Another", 0));  // a window of it exists
    DestroyWindow(w);
    EXPECT_TRUE(UnregisterClass("Another", 0));
    EXPECT_FALSE(GetClassInfo(0, "Another", &info));
    WNDCLASS bad{};
    bad.lpszClassName = "NoProc";
    EXPECT_EQ(RegisterClass(&bad), 0);
    EXPECT_EQ(RegisterClass(nullptr), 0);
}

}  // namespace
