// Rectangles, lines, pixels and raster operations: exact pixels, Windows'
// exclusive right and bottom edges, the clip rectangle, the 16 colours.
#include "GdiFixture.h"

#include <functional>

using gditest::SurfaceTest;
using platform::gdi::CreateDC;
using platform::gdi::ReleaseDCInternal;
using platform::gdi::Surface;

namespace {

class ShapesTest : public SurfaceTest {};

TEST_F(ShapesTest, FillRectCoversLeftTopButNotRightBottom) {
    RECT r{10, 10, 20, 15};
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(Ink(), 10 * 5);
    EXPECT_EQ(Ink(10, 10, 20, 15), 50);
    // A system colour index + 1 is a brush too.
    FillRect(dc, &r, static_cast<HBRUSH>(COLOR_ACTIVECAPTION + 1));
    EXPECT_EQ(surface.Get(10, 10), 0x000080u);
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)));
    EXPECT_EQ(surface.Get(10, 10), 0x000080u);
}

TEST_F(ShapesTest, FrameAndRectangleDrawOnePixelBorders) {
    RECT r{10, 10, 20, 20};
    FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(Ink(), 36);
    EXPECT_EQ(Ink(11, 11, 19, 19), 0);
    surface.Fill(gditest::kWhite);
    HBRUSH grey = CreateSolidBrush(RGB(192, 192, 192));
    SelectObject(dc, grey);
    Rectangle(dc, 10, 10, 20, 20);
    EXPECT_EQ(surface.Get(10, 10), 0x000000u);
    EXPECT_EQ(surface.Get(19, 19), 0x000000u);
    EXPECT_EQ(surface.Get(15, 15), 0xC0C0C0u);
    EXPECT_EQ(surface.Get(20, 20), gditest::kWhite);
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(grey);
}

TEST_F(ShapesTest, LineToLeavesOutTheLastPointAndMoveToReturnsThePrevious) {
    EXPECT_EQ(MoveTo(dc, 5, 7), 0u);
    LineTo(dc, 15, 7);
    EXPECT_EQ(Ink(), 10);
    EXPECT_EQ(surface.Get(15, 7), gditest::kWhite);
    EXPECT_EQ(MoveTo(dc, 0, 0), 15u | (7u << 16));
    HPEN white = static_cast<HPEN>(GetStockObject(WHITE_PEN));
    SelectObject(dc, white);
    LineTo(dc, 0, 50);
    EXPECT_EQ(Ink(), 10);
}

TEST_F(ShapesTest, InversionsUndoThemselves) {
    RECT r{3, 3, 50, 40};
    FillRect(dc, &r, static_cast<HBRUSH>(COLOR_BTNFACE + 1));
    std::vector<uint32_t> before = surface.pixels;
    RECT focus{5, 5, 30, 20};
    DrawFocusRect(dc, &focus);
    EXPECT_NE(surface.pixels, before);
    EXPECT_EQ(surface.Get(6, 5), surface.Get(6, 6)) << "dotted: every other pixel";
    DrawFocusRect(dc, &focus);
    EXPECT_EQ(surface.pixels, before);
    InvertRect(dc, &focus);
    EXPECT_EQ(surface.Get(10, 10), 0x808080u) << "light grey inverts to dark grey on 16 colours";
    PatBlt(dc, 5, 5, 25, 15, DSTINVERT);
    EXPECT_EQ(surface.pixels, before);
}

TEST_F(ShapesTest, ColoursAreTheDisplaysSixteen) {
    EXPECT_EQ(SetPixel(dc, 1, 1, RGB(250, 10, 10)), RGB(255, 0, 0));
    EXPECT_EQ(surface.Get(1, 1), 0xFF0000u);
    EXPECT_EQ(GetPixel(dc, 1, 1), RGB(255, 0, 0));
    EXPECT_EQ(GetNearestColor(dc, RGB(100, 100, 100)), RGB(128, 128, 128));
    struct {
        int index;
        COLORREF color;
    } scheme[] = {
        {COLOR_WINDOW, RGB(255, 255, 255)},   {COLOR_WINDOWTEXT, RGB(0, 0, 0)},
        {COLOR_BTNFACE, RGB(192, 192, 192)},  {COLOR_BTNSHADOW, RGB(128, 128, 128)},
        {COLOR_ACTIVECAPTION, RGB(0, 0, 128)}, {COLOR_INACTIVECAPTION, RGB(255, 255, 255)},
        {COLOR_CAPTIONTEXT, RGB(255, 255, 255)}, {COLOR_INACTIVECAPTIONTEXT, RGB(0, 0, 0)},
        {COLOR_HIGHLIGHT, RGB(0, 0, 128)},     {COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)},
        {COLOR_ACTIVEBORDER, RGB(192, 192, 192)}, {COLOR_WINDOWFRAME, RGB(0, 0, 0)},
        {COLOR_GRAYTEXT, RGB(128, 128, 128)},  {COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)},
        {COLOR_BTNHIGHLIGHT + 1, 0},           {-1, 0},
    };
    for (const auto& c : scheme) EXPECT_EQ(GetSysColor(c.index), c.color) << c.index;
}

// The nearest entry is remembered for colours asked before: a colour asked
// again, after thousands of others, still gets its own entry.
TEST_F(ShapesTest, EveryColourGetsItsOwnNearestEntryInAnyOrder) {
    struct {
        COLORREF asked, nearest;
    } cases[] = {
        {RGB(100, 100, 100), RGB(128, 128, 128)}, {RGB(200, 200, 200), RGB(192, 192, 192)},
        {RGB(250, 10, 10), RGB(255, 0, 0)},       {RGB(120, 0, 10), RGB(128, 0, 0)},
        {RGB(0, 0, 0), RGB(0, 0, 0)},             {RGB(255, 255, 255), RGB(255, 255, 255)},
        {RGB(0, 200, 220), RGB(0, 255, 255)},     {RGB(40, 30, 140), RGB(0, 0, 128)},
    };
    std::vector<COLORREF> grid, first;
    for (int r = 0; r < 256; r += 15)
        for (int g = 0; g < 256; g += 15)
            for (int b = 0; b < 256; b += 15) grid.push_back(RGB(r, g, b));
    for (COLORREF c : grid) first.push_back(GetNearestColor(dc, c));
    for (size_t i = grid.size(); i-- > 0;)
        ASSERT_EQ(GetNearestColor(dc, grid[i]), first[i]) << std::hex << grid[i];
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& c : cases) EXPECT_EQ(GetNearestColor(dc, c.asked), c.nearest) << std::hex << c.asked;
}

TEST_F(ShapesTest, DeviceCapsAreTheVgaDisplay) {
    struct {
        int index, value;
    } caps[] = {{HORZRES, 640}, {VERTRES, 480}, {LOGPIXELSX, 96}, {LOGPIXELSY, 96},
                {BITSPIXEL, 4}, {PLANES, 1},    {NUMCOLORS, 16},  {TECHNOLOGY, DT_RASDISPLAY}};
    for (const auto& c : caps) EXPECT_EQ(GetDeviceCaps(dc, c.index), c.value) << c.index;
}

// Every drawing call, aimed all over a DC whose origin is moved and whose clip
// is a small window: nothing may change outside the clip.
using Draw = std::function<void(HDC)>;
const std::pair<const char*, Draw> kDrawings[] = {
    {"FillRect", [](HDC d) { RECT r{-50, -50, 500, 500}; FillRect(d, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))); }},
    {"FrameRect", [](HDC d) { RECT r{-5, 5, 50, 30}; FrameRect(d, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))); }},
    {"Rectangle", [](HDC d) { SelectObject(d, GetStockObject(BLACK_BRUSH)); Rectangle(d, -10, -10, 300, 300); }},
    {"LineTo", [](HDC d) { MoveTo(d, -100, -100); LineTo(d, 300, 300); LineTo(d, -100, 300); }},
    {"InvertRect", [](HDC d) { RECT r{-50, -50, 500, 500}; InvertRect(d, &r); }},
    {"DrawFocusRect", [](HDC d) { RECT r{-3, 5, 60, 15}; DrawFocusRect(d, &r); }},
    {"PatBlt", [](HDC d) { PatBlt(d, -50, -50, 500, 500, BLACKNESS); }},
    {"SetPixel", [](HDC d) { for (int i = -5; i < 60; ++i) SetPixel(d, i, i / 2, RGB(0, 0, 0)); }},
    {"TextOut", [](HDC d) { TextOut(d, -8, -4, "Clipped text WWWWWWWW", 21); }},
    {"ExtTextOut", [](HDC d) { RECT r{-20, -20, 300, 300}; SetBkColor(d, RGB(0, 0, 128)); ExtTextOut(d, 0, 0, ETO_OPAQUE, &r, "Hi", 2, nullptr); }},
    {"DrawText", [](HDC d) { RECT r{-100, 2, 100, 300}; DrawText(d, "Some words that wrap around", -1, &r, DT_WORDBREAK | DT_CENTER); }},
};

TEST(ShapesClip, NothingIsDrawnOutsideTheClipRectangle) {
    for (const auto& [name, draw] : kDrawings) {
        Surface surface(120, 80, gditest::kWhite);
        const RECT clip{30, 20, 70, 40};
        HDC dc = CreateDC(&surface, POINT{30, 20}, clip);
        ASSERT_NE(dc, HDC(0));
        draw(dc);
        int inside = 0, outside = 0;
        for (int y = 0; y < surface.height; ++y)
            for (int x = 0; x < surface.width; ++x) {
                bool in = x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
                if (surface.Get(x, y) != gditest::kWhite) (in ? inside : outside)++;
            }
        EXPECT_EQ(outside, 0) << name;
        EXPECT_GT(inside, 0) << name << " drew nothing at all";
        ReleaseDCInternal(dc);
    }
}

TEST(ShapesClip, TheSameDrawingGivesTheSamePixels) {
    auto scene = [](Surface& surface) {
        HDC dc = CreateDC(&surface, POINT{0, 0}, RECT{0, 0, 160, 80});
        for (const auto& entry : kDrawings) entry.second(dc);
        HFONT font = CreateFont(-21, 0, 0, 0, FW_BOLD, 1, 1, 0, DEFAULT_CHARSET, 0, 0, PROOF_QUALITY, 0, "Tms Rmn");
        SelectObject(dc, font);
        TextOut(dc, 5, 40, "Glyvant", 7);
        ReleaseDCInternal(dc);
        DeleteObject(font);
    };
    Surface first(160, 80, gditest::kWhite), second(160, 80, gditest::kWhite);
    scene(first);
    scene(second);
    EXPECT_EQ(first.pixels, second.pixels);
}

}  // namespace
