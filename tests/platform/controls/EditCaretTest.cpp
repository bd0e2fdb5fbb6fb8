// The edit field's caret: the system caret while the field has the focus,
// before the character it stands at, blinking by itself and lit again as the
// user types; gone with the focus.
#include "../user/TestClock.h"
#include "ButtonEditStaticFixture.h"

using namespace controltest;
namespace drv = platform::offscreen;
using usertest::Drain;

namespace {

constexpr DWORD kEdit = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;
constexpr uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000;

class EditCaretTest : public ControlTest {
protected:
    // The screen at the top of the caret's place, whatever the caret is now.
    uint32_t AtCaret(POINT caret) {
        Drain();
        POINT p = At(edit, caret.x, caret.y + 1);
        return drv::ScreenPixel(p.x, p.y);
    }
    POINT Caret() {
        POINT p{};
        GetCaretPos(&p);
        return p;
    }
    HWND edit = 0;
};

TEST_F(EditCaretTest, BlinksWhileFocusedAndTypingLightsItWhereItMoved) {
    edit = Make("EDIT", "", kEdit, 10, 10, 200, 24, 101);
    SetFocus(edit);
    Drain();
    const POINT first = Caret();
    EXPECT_EQ(first.x, 2) << "before the first character, inside the margin";
    EXPECT_EQ(AtCaret(first), kBlack);
    platform::AdvanceTestClock(GetCaretBlinkTime());
    EXPECT_EQ(AtCaret(first), kWhite) << "dark for the next blink time";

    drv::Type("M");
    Drain();
    const POINT next = Caret();
    HDC dc = GetDC(edit);
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(next.x, 2 + LOWORD(GetTextExtent(dc, "M", 1))) << "after the typed character";
    ReleaseDC(edit, dc);
    EXPECT_EQ(next.y, first.y);
    EXPECT_EQ(AtCaret(next), kBlack) << "lit again at once";

    SetFocus(parent);
    Drain();
    EXPECT_EQ(AtCaret(next), kWhite) << "no caret without the focus";
    ShowCaret(0);
    EXPECT_EQ(AtCaret(next), kWhite) << "it was destroyed, not hidden";
}

}  // namespace
