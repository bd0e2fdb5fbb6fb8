// Where the main window comes up: at its stored position while some of its
// caption is on the screen, moved back onto the screen otherwise, and the
// position it ends at written back.
#include "tests/app/BrowserFixture.h"

#include <string>

#include "support/QevProfile.h"

namespace apptest {
namespace {


// Stand-ins for "the screen's width (height) less the window's".
constexpr int kRightEdge = 10000;
constexpr int kBottomEdge = 10001;

struct PlaceCase {
    const char* x;
    const char* y;
    int left, top;  // where the window comes up
};

// The screen is 640 x 480; the caption lies inside the 4-pixel sizing frame,
// 19 rows from the frame's top line down to the client area.
const PlaceCase kPlaces[] = {
    {"32", "32", 32, 32},
    {"-100", "40", -100, 40},        // most of the window off the left: kept
    {"40", "-10", 40, -10},          // the caption's lower half shows: kept
    {"635", "40", 635, 40},          // the caption's first pixel shows: kept
    {"636", "40", kRightEdge, 40},   // the caption starts at the screen's edge
    {"40", "-22", 40, -22},          // its last row shows
    {"40", "-23", 40, 0},
    {"40", "-50", 40, 0},
    {"5000", "40", kRightEdge, 40},
    {"40", "5000", 40, kBottomEdge},
    {"-5000", "-5000", 0, 0},
};

TEST_F(BrowserTest, TheWindowComesUpWithItsCaptionOnTheScreen) {
    for (const PlaceCase& c : kPlaces) {
        SCOPED_TRACE(std::string(c.x) + "," + c.y);
        Store("X", c.x);
        Store("Y", c.y);
        RECT frame{};
        RunProgram({
            WaitFor([] { return MainWindow() != 0; }),
            Check([&] { GetWindowRect(MainWindow(), &frame); }),
            Quit(),
        });
        int left = c.left == kRightEdge ? 640 - (frame.right - frame.left) : c.left;
        int top = c.top == kBottomEdge ? 480 - (frame.bottom - frame.top) : c.top;
        EXPECT_EQ(frame.left, left);
        EXPECT_EQ(frame.top, top);
        EXPECT_EQ(Stored("X"), std::to_string(left));
        EXPECT_EQ(Stored("Y"), std::to_string(top));
    }
}

}  // namespace
}  // namespace apptest
