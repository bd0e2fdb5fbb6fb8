// Object handles: stock objects stay, deleted objects die (after their last
// selection ends), and the call trace records font creation and selection.
#include "GdiFixture.h"
#include "tests/helpers/TracedCalls.h"

#include <platform_ext.h>

using gditest::SurfaceTest;

namespace {

class GdiObjectsTest : public SurfaceTest {};

TEST_F(GdiObjectsTest, StockObjectsAreFixedAndCannotBeDeleted) {
    for (int index : {WHITE_BRUSH, LTGRAY_BRUSH, GRAY_BRUSH, BLACK_BRUSH, NULL_BRUSH, WHITE_PEN, BLACK_PEN,
                      NULL_PEN, ANSI_VAR_FONT, ANSI_FIXED_FONT, SYSTEM_FONT, SYSTEM_FIXED_FONT}) {
        HGDIOBJ stock = GetStockObject(index);
        ASSERT_NE(stock, HGDIOBJ(0)) << index;
        EXPECT_EQ(GetStockObject(index), stock);
        EXPECT_FALSE(DeleteObject(stock)) << index;
        EXPECT_EQ(GetStockObject(index), stock);
    }
    EXPECT_EQ(GetStockObject(9), HGDIOBJ(0));
    EXPECT_EQ(GetStockObject(99), HGDIOBJ(0));
    EXPECT_FALSE(DeleteObject(0));
    EXPECT_FALSE(DeleteObject(HGDIOBJ(0xFFFE)));
}

TEST_F(GdiObjectsTest, SelectObjectReturnsThePreviousOfTheSameKind) {
    HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
    HFONT font = CreateFont(-10, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 2, 0, "Helv");
    EXPECT_EQ(SelectObject(dc, brush), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(SelectObject(dc, font), GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(SelectObject(dc, GetStockObject(WHITE_BRUSH)), brush);
    EXPECT_EQ(SelectObject(dc, GetStockObject(SYSTEM_FONT)), font);
    EXPECT_EQ(SelectObject(0, brush), HGDIOBJ(0));
    EXPECT_EQ(SelectObject(dc, HGDIOBJ(0xFFFE)), HGDIOBJ(0));
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_TRUE(DeleteObject(font));
    EXPECT_FALSE(DeleteObject(font)) << "already gone";
    EXPECT_EQ(SelectObject(dc, font), HGDIOBJ(0));
}

TEST_F(GdiObjectsTest, DeletingASelectedFontWaitsForTheSelectionToEnd) {
    HFONT font = Use("Tms Rmn", -32);
    EXPECT_TRUE(DeleteObject(font));
    // The DC still draws with it...
    TextOut(dc, 0, 0, "W", 1);
    EXPECT_GT(Ink(), 0);
    EXPECT_EQ(Metrics().tmHeight - Metrics().tmInternalLeading, 32);
    // ...but it cannot be selected anew or deleted twice.
    EXPECT_FALSE(DeleteObject(font));
    HDC other = platform::gdi::CreateDC(&surface, POINT{0, 0}, RECT{0, 0, 10, 10});
    EXPECT_EQ(SelectObject(other, font), HGDIOBJ(0));
    platform::gdi::ReleaseDCInternal(other);
    // Deselected: now it is gone.
    EXPECT_EQ(SelectObject(dc, GetStockObject(SYSTEM_FONT)), font);
    EXPECT_EQ(SelectObject(dc, font), HGDIOBJ(0));
}

TEST_F(GdiObjectsTest, ReleasingTheDcFreesWhatWasWaitingForIt) {
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
    SelectObject(dc, brush);
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_TRUE(platform::gdi::ReleaseDCInternal(dc));
    EXPECT_FALSE(platform::gdi::ReleaseDCInternal(dc));
    dc = 0;
    HDC fresh = platform::gdi::CreateDC(&surface, POINT{0, 0}, RECT{0, 0, 10, 10});
    EXPECT_EQ(SelectObject(fresh, brush), HGDIOBJ(0));
    EXPECT_EQ(GetBkMode(fresh), OPAQUE) << "a new DC has the default attributes";
    EXPECT_EQ(GetTextColor(fresh), RGB(0, 0, 0));
    EXPECT_FALSE(DeleteDC(fresh)) << "window DCs are given back by the window manager";
    EXPECT_TRUE(platform::gdi::ReleaseDCInternal(fresh));
}

TEST_F(GdiObjectsTest, TraceRecordsFontCallsWithTheirArguments) {
    platform::TraceStart();
    HFONT font = CreateFont(-10, 0, 0, 0, FW_BOLD, 2, 4, 8, DEFAULT_CHARSET, 0, 0, PROOF_QUALITY, 0, "Helv");
    SelectObject(dc, font);
    TextOut(dc, 0, 0, "Quit", 4);
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
    platform::TraceStop();
    const auto& trace = platform::Trace();
    ASSERT_EQ(platform::TraceCount("CreateFont"), 1u);
    const platform::TraceEntry& create = trace.front();
    EXPECT_EQ(create.text, "Helv");
    EXPECT_EQ(create.args, (std::vector<long>{-10, 0, 0, 0, 700, 2, 4, 8, 1, 0, 0, 2, 0}));
    EXPECT_EQ(create.result, HandleValue(font));
    EXPECT_EQ(platform::TraceCount("SelectObject"), 2u);
    EXPECT_EQ(platform::TraceCount("DeleteObject"), 1u);
    bool sawText = false;
    for (const auto& entry : testhelp::TracedCalls("TextOut")) sawText |= entry.text == "Quit";
    EXPECT_TRUE(sawText);
}

TEST(GdiHandles, HandlesAreSixteenBitAndNotReusedAtOnce) {
    HBRUSH first = CreateSolidBrush(0);
    DeleteObject(first);
    HBRUSH second = CreateSolidBrush(0);
    EXPECT_NE(first, second);
    EXPECT_GE(HandleValue(second), 0x0100);
    DeleteObject(second);
}

}  // namespace
