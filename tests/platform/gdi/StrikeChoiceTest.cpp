// Choosing a bitmap strike for a requested height: by the strike's real
// pixel size (negative heights) or cell (positive), within a pixel, the
// strikes drawn nearest 96 dpi first, then the nearest, then the smaller;
// and, for an average width, the closest average padded to the cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gdi/BitmapStrikes.h"

using platform::gdi::BitmapStrike;
using platform::gdi::ChooseStrike;

namespace {

// Strikes like those of one X11 family at 75 and 100 dpi: the same points
// give other pixels in each set, and two files have 14 pixels (one made up,
// 15 pixels at 100 dpi, makes a tie).
BitmapStrike Strike(const char* path, int pixels, int ascent, int descent, int dpi, int letters) {
    BitmapStrike s;
    s.path = path;
    s.pixelSize = pixels;
    s.ascent = ascent;
    s.descent = descent;
    s.resolution = dpi;
    s.letterAdvances = letters;
    return s;
}

const std::vector<BitmapStrike> kStrikes = {
    Strike("75/b10", 10, 10, 2, 75, 337),    // cell 12
    Strike("100/b08", 11, 10, 2, 100, 337),  // cell 12
    Strike("75/b12", 12, 11, 3, 75, 392),    // cell 14, average 7.5
    Strike("75/b14", 14, 13, 3, 75, 460),    // cell 16, average 8.8
    Strike("100/b10", 14, 13, 3, 100, 460),
    Strike("100/b11", 15, 13, 4, 100, 490),  // cell 17
    Strike("100/b12", 17, 14, 4, 100, 520),  // cell 18
    Strike("75/b18", 18, 16, 5, 75, 590),    // cell 21
};

struct ChoiceCase {
    const char* what;
    int height, averageWidth;
    const char* chosen;  // path, or null for the outline face
};

const ChoiceCase kChoices[] = {
    {"an em that a strike has", -11, 0, "100/b08"},
    {"a pixel off at 100 dpi before the very size at 75", -10, 0, "100/b08"},
    {"where only the 75 dpi set comes near", -9, 0, "75/b10"},
    {"the nearest of one resolution", -15, 0, "100/b11"},
    {"a tie takes the smaller", -16, 0, "100/b11"},
    {"equal sizes take the strike drawn nearest 96 dpi", -14, 0, "100/b10"},
    {"two pixels off is the outline's", -20, 0, nullptr},
    {"below every strike", -8, 0, nullptr},
    {"a cell two strikes have", 12, 0, "100/b08"},
    {"a cell a pixel off", 15, 0, "100/b10"},
    {"a cell no strike comes near", 24, 0, nullptr},
    {"an average width: the closest, padded to the cell", 16, 8, "75/b12"},
    {"an average width that a full cell meets", 16, 9, "100/b10"},
    {"an average width with no strike short enough", 11, 6, nullptr},
    {"an average width for an em is the outline's", -14, 8, nullptr},
    {"no height", 0, 0, nullptr},
};

TEST(StrikeChoiceTest, NearestSizeWithinAPixelOrTheOutline) {
    for (const ChoiceCase& c : kChoices) {
        const BitmapStrike* s = ChooseStrike(kStrikes, c.height, c.averageWidth);
        if (!c.chosen) {
            EXPECT_EQ(s, nullptr) << c.what << ": " << s->path;
            continue;
        }
        ASSERT_NE(s, nullptr) << c.what;
        EXPECT_EQ(s->path, c.chosen) << c.what;
    }
    EXPECT_EQ(ChooseStrike({}, -10, 0), nullptr) << "no strikes installed";
}

}  // namespace
