// The look of a frame on the offscreen screen, active and inactive: the
// screen is written as a PNG picture and compared, byte for byte, with a
// reference picture that a person has looked at (tests/framework/reference/;
// see tests/helpers/ReferencePicture.h, GLYVANT_UPDATE_PICTURES=1 renews
// them). A few probes of the Windows 3.1 colours say what went wrong when a
// picture differs.
#include "framework/QevFrame.h"

#include "tests/framework/WindowTestSupport.h"
#include "tests/helpers/ReferencePicture.h"

#include <offscreen_driver.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// Windows 3.1's default colours, as COLORREF (0x00BBGGRR).
constexpr COLORREF kNavy = 0x800000;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0x000000;

// Dispatches what waits (painting included) until the queue is empty.
void Settle() {
    MSG msg;
    for (int i = 0; i < 1000 && PeekMessage(&msg, 0, 0, 0, PM_REMOVE); ++i) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

// Pixels of one colour in a box of the window (window coordinates).
int CountColour(HWND window, RECT box, COLORREF colour) {
    HDC dc = GetWindowDC(window);
    int n = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) n += GetPixel(dc, x, y) == colour;
    ReleaseDC(window, dc);
    return n;
}

COLORREF PixelOf(HWND window, int x, int y) {
    HDC dc = GetWindowDC(window);
    COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return c;
}

struct PictureCase {
    const char* name;      // file name of the picture, without ".png"
    bool activateAnother;  // open a second frame, which takes the activation
    COLORREF caption;      // the caption bar
    COLORREF title;        // the title's text
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

const PictureCase kPictures[] = {
    {"frame-active", false, kNavy, kWhite},
    {"frame-inactive", true, kWhite, kBlack},
};

class FramePictureTest : public wintest::WindowTest,
                         public ::testing::WithParamInterface<PictureCase> {};

TEST_P(FramePictureTest, LooksLikeItsReference) {
    const PictureCase& c = GetParam();
    wintest::Watchdog watchdog(60);
    QevFrame frame, other;
    frame.text = "Glyvant";
    frame.SetPosition(20, 20);
    frame.SetSize(300, 200);
    ASSERT_EQ(frame.Open(), 1);
    if (c.activateAnother) {
        other.text = "Another";
        other.SetPosition(340, 260);
        other.SetSize(280, 200);
        ASSERT_EQ(other.Open(), 1);
    }
    Settle();
    const HWND window = frame.GetHandle();
    ASSERT_EQ(GetActiveWindow() == window, !c.activateAnother);

    // Probes: the caption bar left of the title, the title's middle, the client.
    const int edge = GetSystemMetrics(SM_CYFRAME);
    const int bar = GetSystemMetrics(SM_CYCAPTION) - 2;
    EXPECT_EQ(PixelOf(window, 80, edge + bar / 2), c.caption) << "caption bar";
    const RECT title{110, static_cast<int16_t>(edge), 190, static_cast<int16_t>(edge + bar)};
    EXPECT_GT(CountColour(window, title, c.title), 20) << "no title text in the caption";
    EXPECT_EQ(PixelOf(window, 150, 120), kWhite) << "client area";

    const std::string fileName = std::string(c.name) + ".png";  // in the working directory (the build's)
    ASSERT_TRUE(platform::offscreen::WritePng(fileName));
    testhelp::ExpectLikeReference(fileName, testhelp::ReferenceDirBeside(__FILE__) + fileName);
}

INSTANTIATE_TEST_SUITE_P(Frames, FramePictureTest, ::testing::ValuesIn(kPictures),
                         [](const ::testing::TestParamInfo<PictureCase>& info) {
                             return std::string(info.param.activateAnother ? "Inactive" : "Active");
                         });

}  // namespace
