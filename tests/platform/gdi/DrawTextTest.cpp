// DrawText's layout: DT_CALCRECT sizes, word breaking, prefixes, alignment and
// clipping to the rectangle.
#include "GdiFixture.h"

#include <cstring>
#include <vector>

using gditest::SurfaceTest;

namespace {

class DrawTextTest : public SurfaceTest {
protected:
    HFONT font = 0;
    int line = 0;
    void SetUp() override {
        SurfaceTest::SetUp();
        font = Use("Helv", -10, FW_BOLD);
        line = Metrics().tmHeight;
    }
    void TearDown() override {
        Drop(font);
        SurfaceTest::TearDown();
    }
    RECT Calc(const char* text, RECT rect, UINT format) {
        DrawText(dc, text, -1, &rect, format | DT_CALCRECT);
        return rect;
    }
};

struct CalcCase {
    const char* text;
    UINT format;
    const char* measured;  // the text whose extent is the width
    int lines;
};

const CalcCase kCalcCases[] = {
    {"&Source path:", DT_SINGLELINE, "Source path:", 1},
    {"&&Copy", DT_SINGLELINE, "&Copy", 1},
    {"Fish && &Chips", 0, "Fish & Chips", 1},
    {"&Install", DT_NOPREFIX, "&Install", 1},
    {"ends with &", 0, "ends with ", 1},
    {"one\ntwo\r\nthree", 0, "three", 3},
    {"a\n\nb", 0, "a", 3},
    {"", 0, "", 1},
};

TEST_F(DrawTextTest, CalcRectMeasuresTheShownText) {
    for (const CalcCase& c : kCalcCases) {
        RECT r = Calc(c.text, RECT{10, 5, 200, 100}, c.format);
        EXPECT_EQ(r.left, 10) << c.text;
        EXPECT_EQ(r.top, 5) << c.text;
        EXPECT_EQ(r.right - r.left, Width(c.measured)) << c.text;
        EXPECT_EQ(r.bottom - r.top, c.lines * line) << c.text;
    }
    EXPECT_EQ(Ink(), 0) << "DT_CALCRECT must not draw";
}

TEST_F(DrawTextTest, WordBreakFillsLinesGreedily) {
    int wordWidth = Width("word");
    int space = Width(" ");
    struct Case {
        int width;  // of the rectangle
        int lines;
    } cases[] = {
        {4 * wordWidth + 3 * space, 1},  // all four words fit exactly
        {2 * wordWidth + space, 2},
        {2 * wordWidth + space - 1, 4},
        {wordWidth - 3, 4},  // a word wider than the rectangle stands alone
    };
    for (const Case& c : cases) {
        RECT r = Calc("word word word word", RECT{0, 0, static_cast<int16_t>(c.width), 100}, DT_WORDBREAK);
        EXPECT_EQ(r.bottom, c.lines * line) << "width " << c.width;
        EXPECT_LE(r.right, std::max(c.width, wordWidth)) << "width " << c.width;
    }
    // Without DT_WORDBREAK nothing is broken.
    RECT r = Calc("word word word word", RECT{0, 0, 10, 100}, 0);
    EXPECT_EQ(r.bottom, line);
}

TEST_F(DrawTextTest, ReturnsTheHeightDrawn) {
    RECT r{0, 0, 60, 100};
    int width = Width("aaa bbb");
    r.right = static_cast<int16_t>(width);
    EXPECT_EQ(DrawText(dc, "aaa bbb ccc", -1, &r, DT_WORDBREAK), 2 * line);
    EXPECT_EQ(r.right, width);  // only DT_CALCRECT changes the rectangle
}

TEST_F(DrawTextTest, PrefixUnderlinesOnlyTheMarkedCharacter) {
    RECT r{0, 0, 100, 30};
    DrawText(dc, "x", -1, &r, DT_SINGLELINE | DT_NOPREFIX);
    std::vector<uint32_t> plain = surface.pixels;
    surface.Fill(gditest::kWhite);
    DrawText(dc, "&x", -1, &r, DT_SINGLELINE);
    TEXTMETRIC tm = Metrics();
    int width = Width("x"), changed = 0;
    for (int y = 0; y < surface.height; ++y)
        for (int x = 0; x < surface.width; ++x) {
            if (surface.pixels[y * surface.width + x] == plain[y * surface.width + x]) continue;
            ++changed;
            EXPECT_GT(y, tm.tmAscent - 1) << "the underline lies below the baseline";
            EXPECT_LT(x, width);
        }
    EXPECT_GT(changed, 0);
    EXPECT_LE(changed, width);  // one row of the character's width
}

TEST_F(DrawTextTest, CentresEachLineAndVCentresASingleLine) {
    RECT r{20, 10, 220, 110};
    DrawText(dc, "Hi", -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    RECT ink = InkBox();
    int width = Width("Hi");
    int expectedLeft = 20 + (200 - width) / 2;
    EXPECT_GE(ink.left, expectedLeft);
    EXPECT_LE(ink.right, expectedLeft + width);
    int top = 10 + (100 - line) / 2;
    EXPECT_GE(ink.top, top);
    EXPECT_LE(ink.bottom, top + line);

    surface.Fill(gditest::kWhite);
    DrawText(dc, "Hi", -1, &r, DT_RIGHT | DT_SINGLELINE | DT_BOTTOM);
    ink = InkBox();
    EXPECT_LE(ink.right, 220);
    EXPECT_GE(ink.left, 220 - width);
    EXPECT_GE(ink.top, 110 - line);
}

TEST_F(DrawTextTest, ExpandTabsMovesToEightCharacterStops) {
    int stop = 8 * Metrics().tmAveCharWidth;
    RECT r = Calc("a\tb", RECT{0, 0, 200, 50}, DT_EXPANDTABS | DT_SINGLELINE);
    EXPECT_EQ(r.right, stop + Width("b"));
}

TEST_F(DrawTextTest, DrawsNothingOutsideItsRectangle) {
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, RGB(0, 0, 128));
    RECT r{30, 30, 60, 40};  // narrower and lower than the text
    DrawText(dc, "A long line of sample text\nand another", -1, &r, DT_WORDBREAK | DT_CENTER);
    EXPECT_GT(Ink(30, 30, 60, 40), 0);
    EXPECT_EQ(Ink() - Ink(30, 30, 60, 40), 0);
}

// Clip edges inside a glyph's bitmap bytes and on their boundaries: what is
// left is exactly the unclipped drawing's pixels inside the clip.
TEST_F(DrawTextTest, AClipThroughGlyphsKeepsExactlyTheirPixelsInside) {
    HFONT outline = Use("DejaVu Sans", -40, FW_BOLD);
    const char* text = "WM@";
    TextOut(dc, 3, 2, text, 3);
    const std::vector<uint32_t> whole = surface.pixels;
    ASSERT_GT(Ink(), 0);
    const RECT clips[] = {
        {0, 0, 240, 120},  // nothing cut
        {4, 0, 240, 120},  // the left edge one pixel into the first glyph
        {11, 5, 19, 30},   // both edges inside bitmap bytes, top and bottom cut
        {8, 0, 16, 120},   // edges on byte boundaries of a glyph at x 3 + its left
        {20, 10, 21, 11},  // one pixel
        {30, 0, 30, 120},  // empty
    };
    for (const RECT& clip : clips) {
        surface.Fill(gditest::kWhite);
        ExtTextOut(dc, 3, 2, ETO_CLIPPED, &clip, text, 3, nullptr);
        for (int y = 0; y < surface.height; ++y)
            for (int x = 0; x < surface.width; ++x) {
                bool inside = x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
                uint32_t want = inside ? whole[static_cast<size_t>(y) * surface.width + x] : gditest::kWhite;
                ASSERT_EQ(surface.Get(x, y), want) << "clip " << clip.left << "," << clip.top << " to "
                                                   << clip.right << "," << clip.bottom << " at " << x << "," << y;
            }
    }
    Drop(outline);
    SelectObject(dc, font);
}

TEST_F(DrawTextTest, BadArgumentsDrawNothing) {
    EXPECT_EQ(DrawText(dc, "text", -1, nullptr, 0), 0);
    RECT r{0, 0, 50, 50};
    EXPECT_EQ(DrawText(0, "text", -1, &r, 0), 0);
    EXPECT_EQ(DrawText(dc, nullptr, 4, &r, 0), 0);
    EXPECT_EQ(Ink(), 0);
}

}  // namespace
