// Font sizes, TEXTMETRIC and GetTextExtent agree with each other and with the
// pixels TextOut draws.
#include "GdiFixture.h"

using gditest::SurfaceTest;

namespace {

class TextMetricsTest : public SurfaceTest {};

struct HeightCase {
    const char* face;
    int height;
    int cell;       // expected tmHeight, or 0 when not fixed
    int character;  // expected tmHeight - tmInternalLeading, or 0 when not fixed
};

// Sizes no bitmap strike comes near, drawn in outline faces and so made
// exact (BitmapFacesTest has the strikes' own sizes).
const HeightCase kHeights[] = {
    {"Helv", -6, 0, 6},
    {"Helv", -22, 0, 22},
    {"Tms Rmn", -32, 0, 32},  // 24 points
    {"Courier", -22, 0, 22},
    {"Helv", 24, 24, 0},
    {"Tms Rmn", 30, 30, 0},
    {"System", 0, 16, 0},   // the VGA system font's cell
};

TEST_F(TextMetricsTest, NegativeHeightIsTheCharacterHeightPositiveTheCell) {
    for (const HeightCase& c : kHeights) {
        HFONT font = Use(c.face, c.height);
        TEXTMETRIC tm = Metrics();
        if (c.cell) {
            EXPECT_EQ(tm.tmHeight, c.cell) << c.face << " " << c.height;
        }
        if (c.character) {
            EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, c.character) << c.face << " " << c.height;
        }
        EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight) << c.face << " " << c.height;
        EXPECT_GE(tm.tmInternalLeading, 0);
        EXPECT_GT(tm.tmAveCharWidth, 0);
        EXPECT_GE(tm.tmMaxCharWidth, tm.tmAveCharWidth);
        Drop(font);
    }
}

TEST_F(TextMetricsTest, SystemFontHasTheVgaBaseUnits) {
    // The DC starts with the System font selected.
    TEXTMETRIC tm = Metrics();
    EXPECT_EQ(tm.tmAveCharWidth, 8);
    EXPECT_EQ(tm.tmHeight, 16);
    EXPECT_EQ(tm.tmWeight, FW_BOLD);
    EXPECT_EQ(GetDialogBaseUnits(), 8 | (16L << 16));
}

TEST_F(TextMetricsTest, StyleAndPitchAreReported) {
    HFONT bold = Use("Helv", -10, FW_BOLD, 1);
    TEXTMETRIC tm = Metrics();
    EXPECT_EQ(tm.tmWeight, FW_BOLD);
    EXPECT_EQ(tm.tmItalic, 1);
    EXPECT_TRUE(tm.tmPitchAndFamily & TMPF_FIXED_PITCH);  // set means variable pitch
    int boldWidth = Width("Install");
    Drop(bold);
    HFONT normal = Use("Helv", -10, 0);
    EXPECT_EQ(Metrics().tmWeight, FW_NORMAL);
    EXPECT_LT(Width("Install"), boldWidth);
    Drop(normal);
    HFONT mono = Use("Courier", -13);
    EXPECT_FALSE(Metrics().tmPitchAndFamily & TMPF_FIXED_PITCH);
    EXPECT_EQ(Width("iiii"), Width("MMMM"));
    Drop(mono);
}

TEST_F(TextMetricsTest, ExtentAddsUpAndHasTheCellHeight) {
    HFONT font = Use("Helv", -10, FW_BOLD);
    DWORD extent = GetTextExtent(dc, "Select >>", 9);
    EXPECT_EQ(extent >> 16, static_cast<DWORD>(Metrics().tmHeight));
    EXPECT_EQ(Width("Select >>"), Width("Select") + Width(" >>"));
    EXPECT_EQ(GetTextExtent(dc, "", 0) & 0xFFFF, 0u);
    EXPECT_EQ(GetTextExtent(0, "x", 1), 0u);  // no DC
    Drop(font);
}

TEST_F(TextMetricsTest, TextOutDrawsInsideItsExtentCell) {
    HFONT font = Use("Helv", -16);
    ASSERT_TRUE(TextOut(dc, 10, 20, "Hello", 5));
    RECT ink = InkBox();
    DWORD extent = GetTextExtent(dc, "Hello", 5);
    ASSERT_LT(ink.left, ink.right) << "nothing was drawn";
    EXPECT_GE(ink.left, 10);
    EXPECT_LE(ink.right, 10 + static_cast<int>(extent & 0xFFFF));
    EXPECT_GE(ink.top, 20);
    EXPECT_LE(ink.bottom, 20 + static_cast<int>(extent >> 16));
    Drop(font);
}

TEST_F(TextMetricsTest, TextIsMonochromeInTheTextColour) {
    HFONT font = Use("Tms Rmn", -32);
    SetTextColor(dc, RGB(0, 0, 128));
    SetBkMode(dc, TRANSPARENT);
    TextOut(dc, 0, 0, "Ag", 2);
    for (uint32_t pixel : surface.pixels) EXPECT_TRUE(pixel == gditest::kWhite || pixel == 0x000080) << std::hex << pixel;
    Drop(font);
}

TEST_F(TextMetricsTest, TextAlignMovesTheReferencePoint) {
    HFONT font = Use("Helv", -16);
    TEXTMETRIC tm = Metrics();
    int width = Width("W");
    SetTextAlign(dc, TA_RIGHT | TA_BASELINE);
    TextOut(dc, 100, 50, "W", 1);
    RECT ink = InkBox();
    EXPECT_LE(ink.right, 100);
    EXPECT_GE(ink.left, 100 - width);
    EXPECT_LE(ink.bottom, 50 + 1);
    EXPECT_GE(ink.top, 50 - tm.tmAscent);
    Drop(font);
}

}  // namespace
