// The sdl host's factor for the 640 x 480 screen: the largest whose window,
// with the window manager's frame, fits the display's usable area; a
// GLYVANT_SCALE of 1 to 8 wins.
#include <gtest/gtest.h>

#include "host/ScaleChoice.h"

namespace {

using platform::host::ChooseScale;
using platform::host::DisplayRoom;

TEST(ScaleChoice, LargestFactorThatFitsWithTheFrame) {
    struct Case {
        const char* name;
        DisplayRoom room;  // usable width, height; frame width, height
        int scale;
    };
    const Case cases[] = {
        {"1024 x 768", {1024, 768, 0, 0}, 1},
        {"1280 x 1024 without a frame", {1280, 1024, 0, 0}, 2},
        {"1280 x 1024 with a title bar", {1280, 1024, 0, 30}, 2},
        {"1280 x 1024 with a panel and a title bar", {1280, 984, 0, 30}, 1},
        {"1280 x 1024 with side borders", {1280, 1024, 8, 30}, 1},
        {"exactly 1280 x 960", {1280, 960, 0, 0}, 2},
        {"one pixel short", {1279, 960, 0, 0}, 1},
        {"1920 x 1080 with a panel", {1920, 1050, 4, 30}, 2},
        {"2560 x 1600", {2560, 1600, 4, 30}, 3},
        {"3840 x 2160", {3840, 2160, 4, 30}, 4},
        {"a huge display stops at 8", {12000, 9000, 0, 0}, 8},
        {"smaller than the screen", {800, 400, 0, 0}, 1},
        {"usable area unknown", {0, 0, 0, 0}, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(ChooseScale(nullptr, c.room), c.scale) << c.name;
}

TEST(ScaleChoice, SettingWinsWhenItIsAFactorFromOneToEight) {
    const DisplayRoom large{1280, 1024, 0, 0};
    struct Case {
        const char* setting;
        int scale;
    };
    const Case cases[] = {
        {"1", 1}, {"3", 3}, {"8", 8},
        // Anything else is no setting: the display decides.
        {"", 2}, {"0", 2}, {"9", 2}, {"12", 2}, {"3x", 2}, {"-1", 2}, {"big", 2},
    };
    for (const Case& c : cases) EXPECT_EQ(ChooseScale(c.setting, large), c.scale) << '"' << c.setting << '"';
}

}  // namespace
