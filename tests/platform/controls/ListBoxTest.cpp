// The list box: items and sorting, the LB_ messages and their errors,
// keyboard and mouse selection with their notifications, and its picture.
#include <cstdio>

#include "ListBoxFixture.h"

using namespace listtest;
using usertest::Drain;
namespace drv = platform::offscreen;

namespace {

constexpr int kId = 903;

class ListBoxTest : public ListControlTest {
protected:
    // A bordered, notifying list five items high holding item00..item19.
    HWND Twenty(DWORD extra = 0) {
        HWND probe = Control("LISTBOX", 0, 1, 0, 0, 10, 10, false);
        int h = static_cast<int>(SendMessage(probe, LB_GETITEMHEIGHT, 0, 0));
        DestroyWindow(probe);
        HWND list = Control("LISTBOX", WS_BORDER | WS_VSCROLL | LBS_NOTIFY | extra, kId, 10, 10, 150,
                            5 * h + 2);
        for (int i = 0; i < 20; ++i) {
            char text[8];
            std::snprintf(text, sizeof text, "item%02d", i);
            SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
        }
        notes.clear();
        return list;
    }
};

TEST_F(ListBoxTest, SortedListsOrderWithoutRegardToCase) {
    HWND list = Control("LISTBOX", LBS_SORT, kId, 10, 10, 100, 100);
    Add(list, {"beta", "Alpha", "[dir]", "gamma", "ALPHA", "alpha2", "b"});
    EXPECT_EQ(Items(list), (std::vector<std::string>{"[dir]", "Alpha", "ALPHA", "alpha2", "b", "beta", "gamma"}));
    HWND plain = Control("LISTBOX", 0, kId + 1, 120, 10, 100, 100);
    Add(plain, {"beta", "Alpha"});
    EXPECT_EQ(SendMessage(plain, LB_INSERTSTRING, 1, reinterpret_cast<LPARAM>("mid")), 1);
    EXPECT_EQ(SendMessage(plain, LB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("end")), 3);
    EXPECT_EQ(Items(plain), (std::vector<std::string>{"beta", "mid", "Alpha", "end"}));
}

TEST_F(ListBoxTest, MessagesAndTheirErrors) {
    HWND list = Control("LISTBOX", 0, kId, 10, 10, 100, 100);
    Add(list, {"one", "two", "three", "twelve"});
    char buffer[32];
    struct Case {
        UINT message;
        int wParam;
        const char* text;
        LRESULT expected;
    };
    const Case cases[] = {
        {LB_GETCOUNT, 0, nullptr, 4},
        {LB_GETTEXTLEN, 2, nullptr, 5},
        {LB_GETTEXTLEN, 4, nullptr, LB_ERR},
        {LB_GETTEXT, -1, nullptr, LB_ERR},
        {LB_FINDSTRING, -1, "tw", 1},
        {LB_FINDSTRING, 1, "TW", 3},          // searches after the start
        {LB_FINDSTRING, 3, "tw", 1},          // and wraps round
        {LB_FINDSTRING, -1, "four", LB_ERR},
        {LB_FINDSTRINGEXACT, -1, "TWO", 1},
        {LB_SETCURSEL, 9, nullptr, LB_ERR},
        {LB_GETCURSEL, 0, nullptr, LB_ERR},   // the bad index left nothing selected
        {LB_SELECTSTRING, -1, "thr", 2},
        {LB_GETCURSEL, 0, nullptr, 2},
        {LB_DELETESTRING, 0, nullptr, 3},
        {LB_GETCURSEL, 0, nullptr, 1},        // the selection moved with its item
        {LB_DELETESTRING, 1, nullptr, 2},
        {LB_GETCURSEL, 0, nullptr, LB_ERR},   // and went with it
        {LB_DELETESTRING, 7, nullptr, LB_ERR},
        {LB_SETTOPINDEX, 5, nullptr, LB_ERR},
        {LB_RESETCONTENT, 0, nullptr, LB_OKAY},
        {LB_GETCOUNT, 0, nullptr, 0},
        {LB_FINDSTRING, -1, "", LB_ERR},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SendMessage(list, c.message, static_cast<WPARAM>(c.wParam), reinterpret_cast<LPARAM>(c.text)),
                  c.expected)
            << "message 0x" << std::hex << c.message << " wParam " << std::dec << c.wParam;
    Add(list, {"again"});
    EXPECT_EQ(SendMessage(list, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(buffer)), 5);
    EXPECT_STREQ(buffer, "again");
}

TEST_F(ListBoxTest, KeysMoveTheSelectionAndNotify) {
    struct Case {
        int start;  // selection before the key (-1: none)
        int vk;
        int expected;
        bool notifies;
    };
    const Case cases[] = {
        {-1, VK_DOWN, 0, true},  // nothing selected: the caret item is selected
        {3, VK_DOWN, 4, true},   {3, VK_UP, 2, true},       {0, VK_UP, 0, false},
        {19, VK_DOWN, 19, false}, {3, VK_NEXT, 7, true},    {3, VK_PRIOR, 0, true},
        {18, VK_NEXT, 19, true}, {7, VK_HOME, 0, true},     {7, VK_END, 19, true},
        {7, VK_RIGHT, 8, true},  {7, VK_LEFT, 6, true},     {7, VK_TAB, 7, false},
    };
    HWND list = Twenty();
    for (const Case& c : cases) {
        SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(c.start), 0);
        Drain();
        notes.clear();
        drv::PressKey(c.vk);
        Drain();
        EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), c.expected) << c.start << " key " << c.vk;
        EXPECT_EQ(Notes(LBN_SELCHANGE).size(), c.notifies ? 1u : 0u) << c.start << " key " << c.vk;
        // The selection is always in view.
        int top = static_cast<int>(SendMessage(list, LB_GETTOPINDEX, 0, 0));
        EXPECT_TRUE(c.expected >= top && c.expected < top + 5) << "top " << top;
    }
}

TEST_F(ListBoxTest, TypedLetterSelectsTheNextItemBeginningWithIt) {
    HWND list = Control("LISTBOX", LBS_NOTIFY, kId, 10, 10, 100, 100);
    Add(list, {"apple", "Banana", "blue", "cherry"});
    const std::pair<const char*, int> typed[] = {{"b", 1}, {"b", 2}, {"B", 1}, {"c", 3}, {"z", 3}, {"a", 0}};
    for (const auto& t : typed) {
        drv::Type(t.first);
        Drain();
        EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), t.second) << t.first;
    }
    EXPECT_EQ(Notes(LBN_SELCHANGE).size(), 5u);  // once per change; "z" found nothing
}

TEST_F(ListBoxTest, ProgrammaticSelectionDoesNotNotify) {
    HWND list = Twenty();
    SendMessage(list, LB_SETCURSEL, 4, 0);
    SendMessage(list, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("item1"));
    SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    Drain();
    EXPECT_TRUE(notes.empty());
}

TEST_F(ListBoxTest, FocusNotificationsComeWithoutLbsNotify) {
    HWND list = Control("LISTBOX", 0, kId, 10, 10, 100, 100, false);
    HWND other = Control("LISTBOX", 0, kId + 1, 120, 10, 100, 100, false);
    SetFocus(list);
    SetFocus(other);
    EXPECT_EQ(notes, (std::vector<Note>{{kId, LBN_SETFOCUS}, {kId, LBN_KILLFOCUS}, {kId + 1, LBN_SETFOCUS}}));
    EXPECT_EQ(SendMessage(list, WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS | DLGC_WANTCHARS);
}

TEST_F(ListBoxTest, MouseSelectsClickedItemsAndReportsDoubleClicks) {
    HWND list = Twenty();
    int h = static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT, 0, 0));
    SetFocus(parent);
    Drain();
    notes.clear();
    ClickAt(list, 20, 2 * h + 3);
    EXPECT_EQ(GetFocus(), list);
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(Notes(LBN_SELCHANGE).size(), 1u);
    ClickAt(list, 20, 2 * h + 3);  // the same item again: no change to report
    EXPECT_EQ(Notes(LBN_SELCHANGE).size(), 1u);
    POINT p = At(list, 20, 3 * h + 3);
    drv::DoubleClick(p.x, p.y);
    Drain();
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 3);
    EXPECT_EQ(Notes(LBN_DBLCLK), (std::vector<Note>{{kId, LBN_DBLCLK}}));
    // Dragging below the last visible item scrolls one item at a time.
    POINT from = At(list, 20, h / 2), to = At(list, 20, 5 * h + 10);
    drv::MouseDown(from.x, from.y);
    drv::MouseMove(to.x, to.y);
    drv::MouseMove(to.x, to.y + 1);
    drv::MouseUp(to.x, to.y + 1);
    Drain();
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 6);
    EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), 2);
    EXPECT_EQ(GetCapture(), HWND(0));
}

TEST_F(ListBoxTest, ScrollBarAppearsOnlyWhenItemsDoNotFit) {
    HWND list = Control("LISTBOX", WS_BORDER | WS_VSCROLL, kId, 10, 10, 100, 50);
    HWND keep = Control("LISTBOX", WS_BORDER | WS_VSCROLL | LBS_DISABLENOSCROLL, kId + 1, 150, 10, 100, 50);
    auto hasBar = [](HWND w) { return (GetWindowLong(w, GWL_STYLE) & WS_VSCROLL) != 0; };
    EXPECT_FALSE(hasBar(list));
    EXPECT_TRUE(hasBar(keep));  // shown disabled
    for (HWND w : {list, keep}) Add(w, {"a", "b", "c", "d", "e", "f", "g", "h"});
    EXPECT_TRUE(hasBar(list));
    int lo = -1, hi = -1;
    GetScrollRange(list, SB_VERT, &lo, &hi);
    int page = 48 / static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT, 0, 0));
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 8 - page);
    EXPECT_EQ(SendMessage(list, LB_SETTOPINDEX, 2, 0), LB_OKAY);
    EXPECT_EQ(GetScrollPos(list, SB_VERT), 2);
    SendMessage(list, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), 3);
    SendMessage(list, WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), 8 - page);
    for (HWND w : {list, keep}) SendMessage(w, LB_RESETCONTENT, 0, 0);
    EXPECT_FALSE(hasBar(list));
    EXPECT_TRUE(hasBar(keep));
}

TEST_F(ListBoxTest, HeightShrinksToWholeItemsUnlessAskedNotTo) {
    HWND probe = Control("LISTBOX", 0, 1, 0, 0, 10, 10, false);
    const int h = static_cast<int>(SendMessage(probe, LB_GETITEMHEIGHT, 0, 0));
    HWND whole = Control("LISTBOX", WS_BORDER, kId, 10, 10, 100, 3 * h + 2 + h / 2);
    HWND exact = Control("LISTBOX", WS_BORDER | LBS_NOINTEGRALHEIGHT, kId + 1, 120, 10, 100, 3 * h + 2 + h / 2);
    RECT r;
    GetClientRect(whole, &r);
    EXPECT_EQ(r.bottom, 3 * h);
    GetClientRect(exact, &r);
    EXPECT_EQ(r.bottom, 3 * h + h / 2);
}

TEST_F(ListBoxTest, PictureShowsSelectionScrollBarAndFocus) {
    HWND list = Twenty();
    SendMessage(list, LB_SETCURSEL, 1, 0);
    Drain();
    int h = static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT, 0, 0));
    RECT r;
    GetWindowRect(list, &r);
    const uint32_t highlight = GetSysColor(COLOR_HIGHLIGHT);
    auto rgb = [](COLORREF c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); };
    EXPECT_EQ(drv::ScreenPixel(r.left + 60, r.top + 1 + h + h / 2), rgb(highlight)) << "selected row";
    EXPECT_EQ(drv::ScreenPixel(r.left + 60, r.top + 1 + 3 * h + h / 2), rgb(GetSysColor(COLOR_WINDOW)));
    EXPECT_EQ(drv::ScreenPixel(r.right - 9, r.top + 30), rgb(GetSysColor(COLOR_SCROLLBAR))) << "shaft";
    EXPECT_EQ(drv::ScreenPixel(r.right - 4, r.top + 4), rgb(GetSysColor(COLOR_BTNFACE))) << "up arrow";
    EXPECT_TRUE(drv::WritePng("listbox_scrollbar.png"));
}

std::vector<uint32_t> ListPixels(const RECT& r) {
    std::vector<uint32_t> pixels;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) pixels.push_back(drv::ScreenPixel(x, y));
    return pixels;
}

// Within a page only the rows the highlight leaves and takes are drawn
// again; a selection past the page scrolls and draws the whole list.
TEST_F(ListBoxTest, TheHighlightFollowsTheSelectionWithAndWithoutScrolling) {
    HWND list = Twenty();
    int h = static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT, 0, 0));
    RECT r;
    GetWindowRect(list, &r);
    auto rgb = [](COLORREF c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); };
    const uint32_t highlight = rgb(GetSysColor(COLOR_HIGHLIGHT)), window = rgb(GetSysColor(COLOR_WINDOW));
    auto rowColour = [&](int row) { return drv::ScreenPixel(r.left + 60, r.top + 1 + row * h + h / 2); };
    struct Step {
        int select;
        int highlightedRow;  // on screen, 0 at the top
    };
    const Step kSteps[] = {{1, 1}, {3, 3}, {2, 2}, {5, -1}, {6, -1}, {4, -1}, {19, -1}, {18, -1}, {12, -1}};
    for (const Step& step : kSteps) {
        SendMessage(list, LB_SETCURSEL, step.select, 0);
        Drain();
        int top = static_cast<int>(SendMessage(list, LB_GETTOPINDEX, 0, 0));
        int row = step.highlightedRow >= 0 ? step.highlightedRow : step.select - top;
        RECT client;
        GetClientRect(list, &client);
        for (int other = 0; other < client.bottom / h; ++other)
            EXPECT_EQ(rowColour(other), other == row ? highlight : window) << "select " << step.select << ", row " << other;
        // Rows scrolled into place look as the whole list drawn afresh.
        std::vector<uint32_t> scrolled = ListPixels(r);
        InvalidateRect(list, nullptr, TRUE);
        Drain();
        EXPECT_EQ(ListPixels(r), scrolled) << "select " << step.select;
    }
}

}  // namespace
