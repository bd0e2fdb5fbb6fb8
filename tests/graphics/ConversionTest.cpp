// Dialog units and point sizes to pixels on the platform's VGA display: base
// units 8 and 16, 96 pixels per logical inch.
#include "graphics/DialogUnits.h"
#include "graphics/PointSizeToHeight.h"

#include "tests/framework/WindowTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct UnitCase {
    int16_t units, pixelsX, pixelsY;
};

const UnitCase unitCases[] = {
    {0, 0, 0},
    {1, 2, 2},
    {3, 6, 6},        // 24/4 and 48/8
    {191, 382, 382},  // the main window's layout widths
    {185, 370, 370},
    {2100, 4200, 4200},  // products above 32767 are unsigned, not negative
    {4100, 8200, 8},     // 16-bit products wrap: 65600 keeps 64
    {8192, 0, 0},
};

TEST(DialogUnits, TableOfConversions) {
    ASSERT_EQ(LOWORD(GetDialogBaseUnits()), 8);
    ASSERT_EQ(HIWORD(GetDialogBaseUnits()), 16);
    for (const UnitCase& c : unitCases) {
        EXPECT_EQ(DialogUnitsToPixelsX(c.units), c.pixelsX) << c.units;
        EXPECT_EQ(DialogUnitsToPixelsY(c.units), c.pixelsY) << c.units;
    }
}

struct PointCase {
    int16_t points, height;
};

const PointCase pointCases[] = {
    {8, -10},  // 768/72 = 10.67: the fraction is dropped, never carried up
    {12, -16},
    {16, -21},
    {9, -12},
    {72, -96},
    {1, -1},
    {0, 0},
};

class PointSizes : public wintest::WindowTest {};

TEST_F(PointSizes, HeightsAtNinetySixPixelsPerInchAndTheDCGivenBack) {
    wintest::Recorder<QevWindow> window;
    ASSERT_NE(window.Create(), HWND(0));
    for (const PointCase& c : pointCases) {
        platform::TraceStart();
        EXPECT_EQ(PointSizeToHeight(c.points, window.GetHandle()), c.height) << c.points;
        platform::TraceStop();
        EXPECT_EQ(platform::TraceCount("GetWindowDC"), 1u);
        EXPECT_EQ(platform::TraceCount("ReleaseDC"), 1u);
        EXPECT_EQ(platform::TraceCount("DeleteDC"), 0u);
    }
}

}  // namespace
