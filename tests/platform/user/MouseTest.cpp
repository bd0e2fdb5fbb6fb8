// The mouse: hit tests on the frame, client messages, capture, double
// clicks, mouse activation, and what DefWindowProc does with the frame.
#include "UserFixture.h"

using namespace usertest;
namespace drv = platform::offscreen;

namespace {

const std::set<UINT> kButtons = {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK};

// A 300 x 200 WS_OVERLAPPEDWINDOW at (100, 100): frame 4, caption bar 18
// rows, system-menu box at the left, minimize and maximize boxes at the right.
TEST_F(UserTest, HitTestsOnTheFrame) {
    HWND w = Top("Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
    HWND dlg = CreateWindow(kTestClass, "Dlg", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 420,
                            100, 150, 100, 0, 0, 0, nullptr);
    struct Case {
        HWND window;
        int x, y;
        int hit;
    };
    const Case cases[] = {
        {w, 250, 100, HTTOP},          {w, 100, 200, HTLEFT},
        {w, 399, 200, HTRIGHT},        {w, 250, 299, HTBOTTOM},
        {w, 100, 100, HTTOPLEFT},      {w, 399, 299, HTBOTTOMRIGHT},
        {w, 102, 110, HTTOPLEFT},      {w, 100, 120, HTTOPLEFT},  // corners reach along edges
        {w, 100, 130, HTLEFT},
        {w, 110, 110, HTSYSMENU},      {w, 250, 110, HTCAPTION},
        {w, 365, 110, HTMINBUTTON},    {w, 385, 110, HTMAXBUTTON},
        {w, 250, 200, HTCLIENT},       {w, 104, 123, HTCLIENT},
        {w, 50, 50, HTNOWHERE},        {dlg, 420, 150, HTBORDER},
        {dlg, 425, 105, HTSYSMENU},    {dlg, 500, 105, HTCAPTION},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SendMessage(c.window, WM_NCHITTEST, 0, MAKELPARAM(c.x, c.y)), c.hit)
            << c.x << "," << c.y;
}

TEST_F(UserTest, ClicksInTheClientAreaComeInClientCoordinates) {
    HWND w = Top("Click", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
    Drain();
    platform::TraceStart();
    drv::Click(150, 160);
    Drain();
    std::vector<Delivery> d = Deliveries(kButtons);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0], (Delivery{w, WM_LBUTTONDOWN, 0, 0}));
    EXPECT_EQ(d[0].wParam & MK_LBUTTON, MK_LBUTTON);
    EXPECT_EQ(LOWORD(d[0].lParam), 150 - 104);
    EXPECT_EQ(HIWORD(d[0].lParam), 160 - 123);
    EXPECT_EQ(d[1].message, WM_LBUTTONUP);
}

TEST_F(UserTest, DoubleClicksOnlyForClassesThatAskForThem) {
    struct Case {
        const char* cls;
        std::vector<UINT> expected;
    };
    const Case cases[] = {
        {kDblClass, {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}},
        {kTestClass, {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP}},
    };
    for (const Case& c : cases) {
        HWND w = Top("Dbl", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200, c.cls);
        Drain();
        platform::TraceStart();
        drv::DoubleClick(200, 200);
        Drain();
        EXPECT_EQ(MessagesOf(w, kButtons), c.expected) << c.cls;
        // Two clicks far apart in time are two clicks.
        platform::TraceStart();
        drv::Click(200, 200);
        drv::Click(200, 200);
        Drain();
        EXPECT_EQ(MessagesOf(w, {WM_LBUTTONDBLCLK}).size(), 0u) << c.cls;
        DestroyWindow(w);
    }
}

TEST_F(UserTest, CaptureTakesTheMouseEverywhere) {
    HWND w = Top("Capture", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
    Drain();
    SetCapture(w);
    EXPECT_EQ(GetCapture(), w);
    platform::TraceStart();
    drv::Click(20, 20);
    Drain();
    std::vector<Delivery> d = Deliveries(kButtons);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].hwnd, w);
    EXPECT_EQ(static_cast<int16_t>(LOWORD(d[0].lParam)), 20 - 104);
    ReleaseCapture();
    EXPECT_EQ(GetCapture(), HWND(0));
    platform::TraceStart();
    drv::Click(20, 20);
    Drain();
    EXPECT_TRUE(Deliveries(kButtons).empty());
}

TEST_F(UserTest, ClickingAnInactiveWindowActivatesItFirst) {
    HWND a = Top("A", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 200);
    HWND b = Top("B", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 0, 200, 200);
    Drain();
    ASSERT_EQ(GetActiveWindow(), b);
    platform::TraceStart();
    drv::Click(100, 100);
    Drain();
    std::vector<Delivery> d = Deliveries({WM_MOUSEACTIVATE, WM_ACTIVATE, WM_LBUTTONDOWN});
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d[0], (Delivery{a, WM_MOUSEACTIVATE, 0, 0}));
    EXPECT_EQ(d[1], (Delivery{b, WM_ACTIVATE, 0, 0}));
    EXPECT_EQ(d[2], (Delivery{a, WM_ACTIVATE, 0, 0}));
    EXPECT_EQ(d[2].wParam, WA_CLICKACTIVE);
    EXPECT_EQ(d[3], (Delivery{a, WM_LBUTTONDOWN, 0, 0}));
    EXPECT_EQ(GetActiveWindow(), a);
}

TEST_F(UserTest, DraggingTheCaptionMovesTheWindow) {
    HWND w = Top("Drag", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
    Drain();
    platform::TraceStart();
    drv::MouseDown(250, 110);
    drv::MouseMove(280, 150);
    drv::MouseMove(300, 140);
    drv::MouseUp(300, 140);
    Drain();
    RECT r;
    GetWindowRect(w, &r);
    EXPECT_EQ(r.left, 150);
    EXPECT_EQ(r.top, 130);
    EXPECT_EQ(r.right - r.left, 300);
    EXPECT_FALSE(MessagesOf(w, {WM_MOVE}).empty());
    EXPECT_EQ(GetCapture(), HWND(0));
}

TEST_F(UserTest, DraggingTheSizingBorderResizes) {
    HWND w = Top("Size", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
    Drain();
    drv::MouseDown(399, 200);
    drv::MouseMove(439, 200);
    drv::MouseUp(439, 200);
    drv::MouseDown(250, 299);
    drv::MouseMove(250, 100);  // no smaller than the minimum tracking size
    drv::MouseUp(250, 100);
    Drain();
    RECT r;
    GetWindowRect(w, &r);
    EXPECT_EQ(r.right - r.left, 340);
    EXPECT_EQ(r.bottom - r.top, GetSystemMetrics(SM_CYMINTRACK));
}

TEST_F(UserTest, MinimizeBoxMinimizesAndADoubleClickOnTheIconRestores) {
    HWND w = Top("Mini", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
    Drain();
    drv::Click(365, 110);
    Drain();
    ASSERT_TRUE(IsIconic(w));
    RECT icon;
    GetWindowRect(w, &icon);
    EXPECT_EQ(icon.bottom, 480);
    EXPECT_TRUE(MessagesOf(w, {WM_SIZE}).size() >= 2u);
    drv::DoubleClick(icon.left + 30, icon.top + 10);
    Drain();
    EXPECT_FALSE(IsIconic(w));
    RECT back;
    GetWindowRect(w, &back);
    EXPECT_EQ(back.left, 100);
    EXPECT_EQ(back.right, 400);
    EXPECT_EQ(GetActiveWindow(), w);
}

TEST_F(UserTest, SystemMenuClosesTheWindowByMouseAndByKeyboard) {
    HWND w = Top("Menu", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
    Drain();
    drv::Click(110, 110);  // the system-menu box
    Drain();
    HWND menu = GetTopWindow(0);
    ASSERT_NE(menu, w);
    ASSERT_TRUE(IsWindowVisible(menu));
    EXPECT_EQ(GetActiveWindow(), w);  // the menu does not take activation
    RECT m;
    GetWindowRect(menu, &m);
    drv::Click(m.left + 20, m.bottom - 10);  // "Close", the last item
    Drain();
    EXPECT_FALSE(IsWindow(w));
    EXPECT_FALSE(IsWindow(menu));

    HWND k = Top("Keys", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
    Drain();
    drv::Chord({VK_MENU, VK_SPACE});
    Drain();
    ASSERT_NE(GetTopWindow(0), k);
    drv::PressKey(VK_ESCAPE);  // closes the menu, not the window
    Drain();
    EXPECT_EQ(GetTopWindow(0), k);
    drv::Chord({VK_MENU, VK_SPACE});
    drv::PressKey('N');  // Mi&nimize
    Drain();
    EXPECT_TRUE(IsIconic(k));
    drv::Chord({VK_MENU, VK_SPACE});
    drv::PressKey(VK_UP);  // from Restore up to Close (wrapping over nothing)
    drv::PressKey(VK_RETURN);
    Drain();
    EXPECT_FALSE(IsWindow(k));
}

}  // namespace
