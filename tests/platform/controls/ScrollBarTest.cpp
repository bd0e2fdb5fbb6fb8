// Standard scroll bars: range and position, hiding on an empty range and
// staying disabled, and the WM_VSCROLL codes the mouse produces on each part.
#include "ListBoxFixture.h"

using namespace listtest;
using usertest::Deliveries;
using usertest::Drain;
namespace drv = platform::offscreen;

namespace {

class ScrollBarTest : public ListControlTest {
protected:
    // A bordered 100 x 200 child with a vertical bar, range 0..10 at 5.
    HWND Scrolled() {
        HWND w = CreateWindow(usertest::kTestClass, "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL, 20, 20,
                              100, 200, parent, static_cast<HMENU>(7), 0, nullptr);
        SetScrollRange(w, SB_VERT, 0, 10, TRUE);
        SetScrollPos(w, SB_VERT, 5, TRUE);
        Drain();
        return w;
    }
    static int ClientWidth(HWND w) {
        RECT r;
        GetClientRect(w, &r);
        return r.right;
    }
};

TEST_F(ScrollBarTest, RangeAndPositionAreKeptInBounds) {
    HWND w = Scrolled();
    EXPECT_EQ(SetScrollPos(w, SB_VERT, 15, FALSE), 5);  // the previous position
    EXPECT_EQ(GetScrollPos(w, SB_VERT), 10);
    EXPECT_EQ(SetScrollPos(w, SB_VERT, -3, FALSE), 10);
    EXPECT_EQ(GetScrollPos(w, SB_VERT), 0);
    SetScrollPos(w, SB_VERT, 8, FALSE);
    SetScrollRange(w, SB_VERT, 2, 6, FALSE);
    int lo = 0, hi = 0;
    GetScrollRange(w, SB_VERT, &lo, &hi);
    EXPECT_EQ(lo, 2);
    EXPECT_EQ(hi, 6);
    EXPECT_EQ(GetScrollPos(w, SB_VERT), 6);  // the range pulled the position in
    EXPECT_EQ(SetScrollPos(w, SB_CTL, 3, FALSE), 0);  // no such bar on a window
    EXPECT_EQ(SetScrollPos(0, SB_VERT, 3, FALSE), 0);
}

TEST_F(ScrollBarTest, EmptyRangeHidesTheBarUnlessDisabled) {
    HWND w = Scrolled();
    const int withBar = ClientWidth(w);
    platform::TraceStart();
    SetScrollRange(w, SB_VERT, 0, 0, TRUE);
    EXPECT_FALSE(GetWindowLong(w, GWL_STYLE) & WS_VSCROLL);
    EXPECT_EQ(ClientWidth(w), withBar + GetSystemMetrics(SM_CXVSCROLL) - 1);
    EXPECT_EQ(usertest::MessagesOf(w, {WM_SIZE}).size(), 1u);
    SetScrollRange(w, SB_VERT, 0, 4, TRUE);
    EXPECT_TRUE(GetWindowLong(w, GWL_STYLE) & WS_VSCROLL);
    EXPECT_EQ(ClientWidth(w), withBar);
    EXPECT_TRUE(EnableScrollBar(w, SB_VERT, ESB_DISABLE_BOTH));
    EXPECT_FALSE(EnableScrollBar(w, SB_VERT, ESB_DISABLE_BOTH));  // already so
    SetScrollRange(w, SB_VERT, 0, 0, TRUE);
    EXPECT_TRUE(GetWindowLong(w, GWL_STYLE) & WS_VSCROLL);
    ShowScrollBar(w, SB_VERT, FALSE);
    EXPECT_FALSE(GetWindowLong(w, GWL_STYLE) & WS_VSCROLL);
}

TEST_F(ScrollBarTest, MouseOnEachPartSendsItsCodes) {
    struct Case {
        const char* part;
        int y;     // from the window's top; the thumb of 0..10 at 5 spans 91..108
        int dragTo;  // 0: a click
        std::vector<int> codes;
    };
    const Case cases[] = {
        {"up arrow", 8, 0, {SB_LINEUP, SB_ENDSCROLL}},
        {"down arrow", 191, 0, {SB_LINEDOWN, SB_ENDSCROLL}},
        {"above the thumb", 40, 0, {SB_PAGEUP, SB_ENDSCROLL}},
        {"below the thumb", 150, 0, {SB_PAGEDOWN, SB_ENDSCROLL}},
        {"thumb", 99, 180, {SB_THUMBTRACK, SB_THUMBPOSITION, SB_ENDSCROLL}},
        {"thumb, not moved", 99, 99, {SB_THUMBPOSITION, SB_ENDSCROLL}},
    };
    for (const Case& c : cases) {
        HWND w = Scrolled();
        RECT r;
        GetWindowRect(w, &r);
        const int x = r.right - 8;
        platform::TraceStart();
        if (c.dragTo) {
            drv::MouseDown(x, r.top + c.y);
            drv::MouseMove(x, r.top + c.dragTo);
            drv::MouseUp(x, r.top + c.dragTo);
        } else {
            drv::Click(x, r.top + c.y);
        }
        Drain();
        std::vector<int> codes;
        std::vector<int> positions;
        for (const usertest::Delivery& d : Deliveries({WM_VSCROLL}))
            if (d.hwnd == w) {
                codes.push_back(d.wParam);
                positions.push_back(LOWORD(d.lParam));
            }
        EXPECT_EQ(codes, c.codes) << c.part;
        if (c.dragTo == 180) {
            EXPECT_EQ(positions.front(), 10) << "dragged to the end";
            EXPECT_EQ(positions[1], 10) << "the position follows the last track";
        }
        if (c.dragTo == 99) {
            EXPECT_EQ(positions.front(), 5);
        }
        DestroyWindow(w);
    }
}

TEST_F(ScrollBarTest, DisabledBarTakesNoClicks) {
    HWND w = Scrolled();
    EnableScrollBar(w, SB_VERT, ESB_DISABLE_BOTH);
    RECT r;
    GetWindowRect(w, &r);
    platform::TraceStart();
    drv::Click(r.right - 8, r.top + 191);
    Drain();
    EXPECT_TRUE(usertest::MessagesOf(w, {WM_VSCROLL}).empty());
}

TEST_F(ScrollBarTest, ListBoxScrollsFromItsBar) {
    HWND list = Control("LISTBOX", WS_BORDER | WS_VSCROLL, 903, 150, 20, 100, 100);
    for (const char* item : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"})
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    Drain();
    RECT r;
    GetWindowRect(list, &r);
    drv::Click(r.right - 8, r.bottom - 8);
    drv::Click(r.right - 8, r.bottom - 8);
    Drain();
    EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), 2);
    EXPECT_EQ(GetScrollPos(list, SB_VERT), 2);
    drv::Click(r.right - 8, r.top + 8);
    Drain();
    EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), 1);
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), LB_ERR) << "scrolling selects nothing";
}

}  // namespace
