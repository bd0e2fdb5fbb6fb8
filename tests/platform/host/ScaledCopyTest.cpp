// The sdl host's copy of a changed part of the screen into the window's own
// pixels: each screen pixel becomes a scale-by-scale square, rows keep to
// the window's pitch, and nothing outside the part or the window is touched.
#include <gtest/gtest.h>

#include <vector>

#include "host/ScaledCopy.h"

namespace {

using platform::gdi::Box;
using platform::gdi::Surface;
using platform::host::CopyScaled;
using platform::host::WindowPixels;

constexpr uint32_t kUntouched = 0xDEADBEEF;

// A 5 x 4 screen whose every pixel is its own: 0x00YYXX.
Surface NumberedScreen() {
    Surface screen(5, 4);
    for (int y = 0; y < screen.height; ++y)
        for (int x = 0; x < screen.width; ++x) screen.Set(x, y, static_cast<uint32_t>(y << 8 | x));
    return screen;
}

TEST(ScaledCopy, CopiesThePartAsSquaresAndTouchesNothingElse) {
    struct Case {
        const char* name;
        Box part;
        int scale;
        int windowWidth, windowHeight;
        Box filled;  // in the window's pixels
    };
    const Case cases[] = {
        {"whole screen at 1", {0, 0, 5, 4}, 1, 5, 4, {0, 0, 5, 4}},
        {"one pixel at 1", {2, 1, 3, 2}, 1, 5, 4, {2, 1, 3, 2}},
        {"a part at 2", {1, 1, 4, 3}, 2, 10, 8, {2, 2, 8, 6}},
        {"a part at 3", {0, 2, 2, 4}, 3, 15, 12, {0, 6, 6, 12}},
        {"part reaching past the screen", {3, 2, 9, 9}, 2, 10, 8, {6, 4, 10, 8}},
        {"window smaller than the screen scaled", {0, 0, 5, 4}, 2, 7, 5, {0, 0, 6, 4}},
        {"part wholly off the screen", {6, 0, 8, 2}, 1, 5, 4, {}},
        {"empty part", {2, 2, 2, 3}, 2, 10, 8, {}},
        {"scale below one taken as one", {0, 0, 2, 2}, 0, 5, 4, {0, 0, 2, 2}},
    };
    const Surface screen = NumberedScreen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int scale = c.scale < 1 ? 1 : c.scale;
        // Each row has three pixels of padding past the window's width.
        const int pitchPixels = c.windowWidth + 3;
        std::vector<uint32_t> window(static_cast<size_t>(pitchPixels) * c.windowHeight, kUntouched);
        const Box filled = CopyScaled(screen, c.part, c.scale,
                                      WindowPixels{reinterpret_cast<uint8_t*>(window.data()),
                                                   pitchPixels * 4, c.windowWidth, c.windowHeight});
        EXPECT_EQ(filled.left, c.filled.left);
        EXPECT_EQ(filled.top, c.filled.top);
        EXPECT_EQ(filled.right, c.filled.right);
        EXPECT_EQ(filled.bottom, c.filled.bottom);
        for (int y = 0; y < c.windowHeight; ++y)
            for (int x = 0; x < pitchPixels; ++x) {
                const bool inside = x >= c.filled.left && x < c.filled.right && y >= c.filled.top &&
                                    y < c.filled.bottom;
                const uint32_t want = inside ? screen.Get(x / scale, y / scale) : kUntouched;
                ASSERT_EQ(window[static_cast<size_t>(y) * pitchPixels + x], want) << "at " << x << "," << y;
            }
    }
}

}  // namespace
