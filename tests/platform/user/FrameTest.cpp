// The drawn frame agrees with AdjustWindowRectEx and the client rectangle;
// captions show the active and inactive colours.
#include "UserFixture.h"

#include <algorithm>

using namespace usertest;
namespace drv = platform::offscreen;

namespace {

constexpr uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kNavy = 0x000080;

TEST_F(UserTest, AdjustedRectangleGivesTheAskedClientAndTheFrameAroundIt) {
    struct Case {
        const char* name;
        DWORD style, exStyle;
    };
    const Case cases[] = {
        {"overlapped window", WS_OVERLAPPEDWINDOW, 0},
        {"caption only", WS_POPUP | WS_CAPTION | WS_SYSMENU, 0},
        {"modal dialog", WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME},
        {"dialog frame", WS_POPUP | WS_DLGFRAME, 0},
        {"thin border", WS_POPUP | WS_BORDER, 0},
        {"no frame", WS_POPUP, 0},
    };
    for (const Case& c : cases) {
        RECT r{0, 0, 200, 100};
        AdjustWindowRectEx(&r, c.style, FALSE, c.exStyle);
        const int x = 50, y = 60;
        HWND w = CreateWindowEx(c.exStyle, kTestClass, "Frame", c.style | WS_VISIBLE, x, y,
                                r.right - r.left, r.bottom - r.top, 0, 0, 0, nullptr);
        Drain();
        RECT client;
        GetClientRect(w, &client);
        EXPECT_EQ(client.right, 200) << c.name;
        EXPECT_EQ(client.bottom, 100) << c.name;
        POINT origin{0, 0};
        ClientToScreen(w, &origin);
        EXPECT_EQ(origin.x, x - r.left) << c.name;
        EXPECT_EQ(origin.y, y - r.top) << c.name;
        // The client is painted with the class brush; the line just outside
        // it is the frame's (when there is a frame).
        EXPECT_EQ(drv::ScreenPixel(origin.x, origin.y), kWhite) << c.name;
        EXPECT_EQ(drv::ScreenPixel(origin.x + 199, origin.y + 99), kWhite) << c.name;
        if (r.left < 0) {
            EXPECT_EQ(drv::ScreenPixel(origin.x - 1, origin.y + 50), kBlack) << c.name;
            EXPECT_EQ(drv::ScreenPixel(origin.x + 200, origin.y + 50), kBlack) << c.name;
            EXPECT_EQ(drv::ScreenPixel(origin.x + 100, origin.y + 100), kBlack) << c.name;
            EXPECT_EQ(drv::ScreenPixel(origin.x + 100, origin.y - 1), kBlack) << c.name;
            EXPECT_EQ(drv::ScreenPixel(x, y), kBlack) << c.name;  // outer line
        }
        DestroyWindow(w);
    }
}

TEST_F(UserTest, ActiveCaptionIsNavyAndInactiveWhite) {
    HWND a = Top("Alpha", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 300, 150);
    Drain();
    // A point in the caption bar away from the centred title text.
    const int cx = 20 + 40, cy = 20 + 6;
    EXPECT_EQ(drv::ScreenPixel(cx, cy), kNavy);
    HWND b = Top("Beta", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 320, 200, 300, 150);
    Drain();
    EXPECT_EQ(drv::ScreenPixel(cx, cy), kWhite);
    EXPECT_EQ(drv::ScreenPixel(320 + 40, 200 + 6), kNavy);
    // The caption's title: white on navy somewhere in the middle of the active bar.
    bool whiteText = false;
    for (int x = 320 + 120; x < 320 + 180; ++x)
        for (int y = 200 + 5; y < 200 + 20; ++y) whiteText |= drv::ScreenPixel(x, y) == kWhite;
    EXPECT_TRUE(whiteText);
    (void)a;
    (void)b;
    const char* dir = std::getenv("GLYVANT_TEST_PICTURES");
    if (dir) drv::WritePng(std::string(dir) + "/frames.png");
}

// An icon's title is drawn in a small regular face (Windows 3.1's icon
// title face at 8 points), narrower than the captions' bold System font.
TEST_F(UserTest, IconTitlesAreDrawnInASmallRegularFace) {
    HWND top = Top("Fonts", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 300, 150);
    ShowWindow(top, SW_MINIMIZE);
    Drain();
    ASSERT_TRUE(IsIconic(top));
    RECT icon;
    GetWindowRect(top, &icon);
    // The columns of the title's white text (the active icon's title is
    // white on navy), below the 32-pixel icon.
    int left = icon.right, right = icon.left - 1;
    for (int y = icon.top + 34; y < icon.bottom; ++y)
        for (int x = icon.left; x < icon.right; ++x)
            if (drv::ScreenPixel(x, y) == kWhite) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_GT(right, left) << "the title is drawn";
    HDC screen = GetDC(0);
    HGDIOBJ old = SelectObject(screen, GetStockObject(SYSTEM_FONT));
    const int systemWidth = LOWORD(GetTextExtent(screen, "Fonts", 5));
    SelectObject(screen, old);
    ReleaseDC(0, screen);
    EXPECT_LT(right - left + 1, systemWidth * 85 / 100) << "narrower than the bold System font's " << systemWidth;
    if (const char* dir = std::getenv("GLYVANT_TEST_PICTURES")) drv::WritePng(std::string(dir) + "/icon-title.png");
}

}  // namespace
