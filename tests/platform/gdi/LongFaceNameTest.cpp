// Full names longer than a LOGFONT's 31 characters: CreateFont compares the
// whole name it is given first, so two fonts whose names share their first
// 31 characters are each drawn by their own name, whichever came last.
#include <algorithm>
#include <cstring>
#include <vector>

#include "FixtureFontMachine.h"

using gditest::FixtureFontTest;
using gditest::kAlphaBoxes;
using gditest::kBetaBoxes;
using gditest::Named;

namespace {

// 41 and 40 characters, the same first 31 ("Fixture Sans Tamil UI SemiConde").
const char kLight[] = "Fixture Sans Tamil UI SemiCondensed Light";
const char kBold[] = "Fixture Sans Tamil UI SemiCondensed Bold";
const char kFamily[] = "Fixture Sans Tamil UI SemiCondensed";

class LongFaceNameTest : public FixtureFontTest {
protected:
    void SetUp() override {
        FixtureFontTest::SetUp();
        WriteFont("fonts/light.ttf", Named(kLight, kFamily, 600));  // boxes 48 pixels wide
        WriteFont("fonts/bold.ttf", Named(kBold, kFamily, 900));    // 72
        ASSERT_TRUE(CreateScalableFontResource(0, "C:\\TMP\\LIGHT.FOT", "C:\\FONTS\\LIGHT.TTF", ""));
        ASSERT_TRUE(CreateScalableFontResource(0, "C:\\TMP\\BOLD.FOT", "C:\\FONTS\\BOLD.TTF", ""));
    }

    // Four boxes in a font made by CreateFontIndirect, whose name is cut to 31 characters.
    int CutNameBoxesWidth(const char* name) {
        LOGFONT logFont{};
        logFont.lfHeight = -20;
        std::memcpy(logFont.lfFaceName, name, std::min(std::strlen(name), size_t(LF_FACESIZE - 1)));
        HFONT font = CreateFontIndirect(&logFont);
        SelectObject(dc, font);
        int width = Width("AAAA");
        Drop(font);
        return width;
    }
};

TEST_F(LongFaceNameTest, EachFontIsDrawnByItsWholeNameInEitherOrderOfAdding) {
    const std::vector<std::vector<const char*>> orders = {
        {"C:\\TMP\\LIGHT.FOT", "C:\\TMP\\BOLD.FOT"},
        {"C:\\TMP\\BOLD.FOT", "C:\\TMP\\LIGHT.FOT"},
    };
    for (const auto& order : orders) {
        platform::ResetMachine();
        for (const char* resource : order) ASSERT_EQ(AddFontResource(resource), 1) << resource;
        EXPECT_EQ(BoxesWidth(kLight), kAlphaBoxes) << "added first: " << order[0];
        EXPECT_EQ(BoxesWidth(kBold), kBetaBoxes) << "added first: " << order[0];
        EXPECT_EQ(FaceFor(kBold), std::string(kFamily, LF_FACESIZE - 1));  // as a face buffer holds it
        // A name cut to 31 characters still finds one of them.
        int cut = CutNameBoxesWidth(kBold);
        EXPECT_TRUE(cut == kAlphaBoxes || cut == kBetaBoxes) << cut;
    }
}

TEST_F(LongFaceNameTest, TheCutNameIsOnlyAFallback) {
    ASSERT_EQ(AddFontResource("C:\\TMP\\BOLD.FOT"), 1);
    EXPECT_EQ(BoxesWidth(kLight), kBetaBoxes) << "no whole match: the first 31 characters";
    EXPECT_EQ(BoxesWidth("Fixture Sans Tamil UI SemiConde"), kBetaBoxes);
    EXPECT_EQ(FaceFor("Fixture Sans Tamil UI SemiCond"), "Helv") << "30 characters are no cut name";
}

}  // namespace
