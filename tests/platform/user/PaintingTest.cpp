// Painting: WM_PAINT for what was invalidated, only when nothing else waits,
// clipped to the update rectangle; the background erased on request; the
// screen composed in z-order.
#include "UserFixture.h"

using namespace usertest;
namespace drv = platform::offscreen;

namespace {

constexpr uint32_t kRed = 0xFF0000, kWhite = 0xFFFFFF;

// Paints the whole client red on WM_PAINT and records the paint rectangle.
struct RedPainter {
    std::vector<RECT> painted;
    Hook hook() {
        return [this](HWND h, UINT m, WPARAM, LPARAM, LRESULT& r) {
            if (m != WM_PAINT) return false;
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(h, &ps);
            painted.push_back(ps.rcPaint);
            RECT all;
            GetClientRect(h, &all);
            HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
            FillRect(dc, &all, red);
            EndPaint(h, &ps);
            DeleteObject(red);
            r = 0;
            return true;
        };
    }
};

TEST_F(UserTest, OnlyTheInvalidatedPartIsPainted) {
    HWND w = Top("Paint", WS_POPUP | WS_VISIBLE, 100, 100, 200, 100);
    Drain();  // first paint with the default handling: white
    RedPainter painter;
    CurrentHook() = painter.hook();
    RECT part{10, 20, 30, 40};
    InvalidateRect(w, &part, FALSE);
    Drain();
    ASSERT_EQ(painter.painted.size(), 1u);
    EXPECT_EQ(painter.painted[0].left, 10);
    EXPECT_EQ(painter.painted[0].bottom, 40);
    EXPECT_EQ(drv::ScreenPixel(100 + 10, 100 + 20), kRed);
    EXPECT_EQ(drv::ScreenPixel(100 + 29, 100 + 39), kRed);
    EXPECT_EQ(drv::ScreenPixel(100 + 30, 100 + 20), kWhite);
    EXPECT_EQ(drv::ScreenPixel(100 + 5, 100 + 5), kWhite);
    Drain();
    EXPECT_EQ(painter.painted.size(), 1u);  // validated: no second WM_PAINT
}

TEST_F(UserTest, UpdatesCombineAndValidatedPartsAreNotPainted) {
    HWND w = Top("Paint", WS_POPUP | WS_VISIBLE, 100, 100, 200, 100);
    Drain();
    RedPainter painter;
    CurrentHook() = painter.hook();
    RECT a{0, 0, 10, 10}, b{50, 50, 60, 60};
    InvalidateRect(w, &a, FALSE);
    InvalidateRect(w, &b, FALSE);
    Drain();
    ASSERT_EQ(painter.painted.size(), 1u);
    EXPECT_EQ(painter.painted[0].right, 60);
    InvalidateRect(w, &a, FALSE);
    ValidateRect(w, nullptr);
    Drain();
    EXPECT_EQ(painter.painted.size(), 1u);
}

TEST_F(UserTest, PaintWaitsForOtherMessagesButUpdateWindowPaintsAtOnce) {
    HWND w = Top("Paint", WS_POPUP | WS_VISIBLE, 100, 100, 200, 100);
    Drain();
    std::vector<UINT> order;
    CurrentHook() = [&](HWND, UINT m, WPARAM, LPARAM, LRESULT&) {
        if (m == WM_PAINT || m == WM_USER) order.push_back(m);
        return false;
    };
    InvalidateRect(w, nullptr, TRUE);
    PostMessage(w, WM_USER, 0, 0);
    Drain();
    EXPECT_EQ(order, (std::vector<UINT>{WM_USER, WM_PAINT}));
    order.clear();
    InvalidateRect(w, nullptr, TRUE);
    UpdateWindow(w);
    EXPECT_EQ(order, (std::vector<UINT>{WM_PAINT}));
    UpdateWindow(w);  // nothing left to paint
    EXPECT_EQ(order.size(), 1u);
}

TEST_F(UserTest, BackgroundIsErasedOnlyWhenAsked) {
    HWND w = Top("Erase", WS_POPUP | WS_VISIBLE, 100, 100, 200, 100);
    Drain();
    for (BOOL erase : {TRUE, FALSE}) {
        platform::TraceStart();
        InvalidateRect(w, nullptr, erase);
        Drain();
        EXPECT_EQ(MessagesOf(w, {WM_ERASEBKGND}).size(), erase ? 1u : 0u);
        EXPECT_EQ(MessagesOf(w, {WM_PAINT}).size(), 1u);
    }
}

TEST_F(UserTest, ScreenShowsWindowsInZOrderAndWhatMovesUncovers) {
    HWND below = Top("Below", WS_POPUP | WS_VISIBLE, 100, 100, 200, 100);
    RedPainter painter;
    CurrentHook() = painter.hook();
    Drain();
    CurrentHook() = nullptr;
    HWND above = Top("Above", WS_POPUP | WS_VISIBLE, 150, 120, 100, 50);
    Drain();
    EXPECT_EQ(drv::ScreenPixel(160, 130), kWhite);  // the window above
    EXPECT_EQ(drv::ScreenPixel(110, 110), kRed);
    MoveWindow(above, 400, 300, 100, 50, TRUE);
    Drain();
    EXPECT_EQ(drv::ScreenPixel(160, 130), kRed);  // uncovered
    SetWindowPos(below, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    MoveWindow(above, 150, 120, 100, 50, TRUE);
    Drain();
    EXPECT_EQ(drv::ScreenPixel(160, 130), kRed);  // now below it
}

TEST_F(UserTest, ChildrenAreClippedToTheirParentsClientArea) {
    HWND top = Top("Parent", WS_POPUP | WS_VISIBLE, 100, 100, 100, 100);
    RedPainter painter;
    CurrentHook() = [&](HWND h, UINT m, WPARAM w, LPARAM l, LRESULT& r) {
        return h != top && painter.hook()(h, m, w, l, r);
    };
    HWND kid = Child(top, 1, WS_CHILD | WS_VISIBLE, 80, 80, 50, 50);
    Drain();
    EXPECT_EQ(drv::ScreenPixel(185, 185), kRed);
    uint32_t outside = drv::ScreenPixel(205, 205);
    EXPECT_NE(outside, kRed);
    (void)kid;
}

TEST_F(UserTest, GetDcDrawsOutsidePaintingToo) {
    HWND w = Top("DC", WS_POPUP | WS_VISIBLE, 100, 100, 200, 100);
    Drain();
    HDC dc = GetDC(w);
    ASSERT_NE(dc, HDC(0));
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    RECT r{0, 0, 5, 5};
    FillRect(dc, &r, red);
    EXPECT_EQ(ReleaseDC(w, dc), 1);
    EXPECT_EQ(ReleaseDC(w, dc), 0);  // released once only
    DeleteObject(red);
    EXPECT_EQ(drv::ScreenPixel(102, 102), kRed);
}

}  // namespace

namespace {

// ScrollWindow moves the client pixels and asks for the strip it uncovers;
// the children of a window scrolled whole move along.
struct ScrollCase {
    int dx, dy;
    RECT uncovered;  // the update rectangle afterwards (client coordinates)
};

const ScrollCase kScrollCases[] = {
    {0, -10, {0, 90, 200, 100}},
    {0, 10, {0, 0, 200, 10}},
    {15, 0, {0, 0, 15, 100}},
    {-15, 0, {185, 0, 200, 100}},
    {0, 300, {0, 0, 200, 100}},  // farther than the area: all of it
};

TEST_F(UserTest, ScrollWindowMovesPixelsAndUncoversAStrip) {
    for (const ScrollCase& c : kScrollCases) {
        HWND w = Top("Scroll", WS_POPUP | WS_VISIBLE, 100, 100, 200, 100);
        HWND child = Child(w, 1, WS_CHILD | WS_VISIBLE, 50, 40, 20, 20);
        Drain();
        // A red mark at (100, 50) of the client area.
        HDC dc = GetDC(w);
        HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        RECT mark{100, 50, 101, 51};
        FillRect(dc, &mark, red);
        ReleaseDC(w, dc);
        DeleteObject(red);
        ValidateRect(w, nullptr);

        ScrollWindow(w, c.dx, c.dy, nullptr, nullptr);
        RECT update{};
        EXPECT_TRUE(GetUpdateRect(w, &update, FALSE)) << c.dx << "," << c.dy;
        EXPECT_EQ(update.left, c.uncovered.left) << c.dx << "," << c.dy;
        EXPECT_EQ(update.top, c.uncovered.top) << c.dx << "," << c.dy;
        EXPECT_EQ(update.right, c.uncovered.right) << c.dx << "," << c.dy;
        EXPECT_EQ(update.bottom, c.uncovered.bottom) << c.dx << "," << c.dy;
        int x = 100 + c.dx, y = 50 + c.dy;
        if (x >= 0 && x < 200 && y >= 0 && y < 100) {
            Drain();
            EXPECT_EQ(drv::ScreenPixel(100 + x, 100 + y), kRed) << c.dx << "," << c.dy;
        }
        RECT moved;
        GetWindowRect(child, &moved);
        EXPECT_EQ(moved.left, 100 + 50 + c.dx);
        EXPECT_EQ(moved.top, 100 + 40 + c.dy);
        DestroyWindow(w);
    }
}

}  // namespace
