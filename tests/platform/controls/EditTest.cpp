// EDIT, single line: key sequences against text and selection, the clipboard
// keys, the limit, fixed fields against ES_AUTOHSCROLL, the notifications and
// the mouse.
#include <string>

#include "ButtonEditStaticFixture.h"

using namespace controltest;
namespace drv = platform::offscreen;
using usertest::Drain;

namespace {

constexpr DWORD kEdit = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_LEFT;
constexpr DWORD kScrolling = kEdit | ES_AUTOHSCROLL;
constexpr int kId = 101;

struct Sel {
    int start, end;
    bool operator==(const Sel& o) const { return start == o.start && end == o.end; }
};
std::ostream& operator<<(std::ostream& os, const Sel& s) {
    return os << "(" << s.start << "," << s.end << ")";
}

Sel SelOf(HWND e) {
    auto r = static_cast<DWORD>(SendMessage(e, EM_GETSEL, 0, 0));
    return Sel{LOWORD(r), HIWORD(r)};
}
void SetSel(HWND e, int start, int end) { SendMessage(e, EM_SETSEL, 0, MAKELPARAM(start, end)); }

TEST_F(ControlTest, KeySequences) {
    struct Case {
        const char* what;
        const char* text;
        Sel before;
        std::function<void()> keys;
        const char* after;
        Sel sel;
    };
    using K = std::function<void()>;
    const Case cases[] = {
        {"typing", "", {0, 0}, K([] { drv::Type("c:\\fonts"); }), "c:\\fonts", {8, 8}},
        {"backspace", "abc", {3, 3}, K([] { drv::PressKey(VK_BACK); }), "ab", {2, 2}},
        {"backspace at the start", "abc", {0, 0}, K([] { drv::PressKey(VK_BACK); }), "abc", {0, 0}},
        {"home, delete", "abc", {3, 3}, K([] { drv::PressKey(VK_HOME); drv::PressKey(VK_DELETE); }),
         "bc", {0, 0}},
        {"delete at the end", "abc", {3, 3}, K([] { drv::PressKey(VK_DELETE); }), "abc", {3, 3}},
        {"left, type", "abc", {3, 3}, K([] { drv::PressKey(VK_LEFT); drv::Type("X"); }), "abXc",
         {3, 3}},
        {"end, right stays", "abc", {0, 0},
         K([] { drv::PressKey(VK_END); drv::PressKey(VK_RIGHT); }), "abc", {3, 3}},
        {"shift+home selects", "abc", {3, 3}, K([] { drv::Chord({VK_SHIFT, VK_HOME}); }), "abc",
         {0, 3}},
        {"shift+left twice, backspace", "hello", {5, 5},
         K([] {
             drv::Chord({VK_SHIFT, VK_LEFT});
             drv::Chord({VK_SHIFT, VK_LEFT});
             drv::PressKey(VK_BACK);
         }),
         "hel", {3, 3}},
        {"shift+end from the middle", "hello", {2, 2}, K([] { drv::Chord({VK_SHIFT, VK_END}); }),
         "hello", {2, 5}},
        {"typing over a selection", "hello", {0, 5}, K([] { drv::Type("j"); }), "j", {1, 1}},
        {"delete removes the selection", "hello", {1, 3}, K([] { drv::PressKey(VK_DELETE); }),
         "hlo", {1, 1}},
        {"left collapses to the start", "hello", {1, 4}, K([] { drv::PressKey(VK_LEFT); }), "hello",
         {1, 1}},
        {"right collapses to the end", "hello", {1, 4}, K([] { drv::PressKey(VK_RIGHT); }), "hello",
         {4, 4}},
        {"ctrl+left to the word", "ab cd", {5, 5}, K([] { drv::Chord({VK_CONTROL, VK_LEFT}); }),
         "ab cd", {3, 3}},
        {"tab, enter and escape are not text", "ab", {2, 2},
         K([] {
             drv::Char(9);
             drv::Char(13);
             drv::Char(27);
         }),
         "ab", {2, 2}},
        {"latin-1 characters", "", {0, 0}, K([] { drv::Char(0xE9); }), "\xE9", {1, 1}},
        {"ctrl+c, end, ctrl+v", "hello", {0, 2},
         K([] {
             drv::Chord({VK_CONTROL, 'C'});
             drv::PressKey(VK_END);
             drv::Chord({VK_CONTROL, 'V'});
         }),
         "hellohe", {7, 7}},
        {"ctrl+x, home, ctrl+v", "hello", {3, 5},
         K([] {
             drv::Chord({VK_CONTROL, 'X'});
             drv::PressKey(VK_HOME);
             drv::Chord({VK_CONTROL, 'V'});
         }),
         "lohel", {2, 2}},
        {"shift+del cuts, shift+ins pastes", "abcd", {0, 2},
         K([] {
             drv::Chord({VK_SHIFT, VK_DELETE});
             drv::PressKey(VK_END);
             drv::Chord({VK_SHIFT, VK_INSERT});
         }),
         "cdab", {4, 4}},
        {"ctrl+ins copies", "abcd", {2, 4},
         K([] {
             drv::Chord({VK_CONTROL, VK_INSERT});
             drv::PressKey(VK_HOME);
             drv::Chord({VK_SHIFT, VK_INSERT});
         }),
         "cdabcd", {2, 2}},
    };
    for (const Case& c : cases) {
        HWND e = Make("EDIT", c.text, kScrolling, 10, 10, 200, 20, kId);
        SetFocus(e);
        SetSel(e, c.before.start, c.before.end);
        c.keys();
        Drain();
        EXPECT_EQ(drv::WindowText(e), c.after) << c.what;
        EXPECT_EQ(SelOf(e), c.sel) << c.what;
        DestroyWindow(e);
    }
}

TEST_F(ControlTest, SetSelAndGetSel) {
    HWND e = Make("EDIT", "c:\\fonts", kEdit, 10, 10, 200, 20, kId);
    struct Case {
        int start, end;
        Sel sel;
    };
    const Case cases[] = {
        {0, -1, {0, 8}},  // all
        {2, 5, {2, 5}},   {5, 2, {2, 5}},  // either order
        {3, 99, {3, 8}},  // clamped to the text
        {-1, 0, {8, 8}},  // no selection; the caret stays where it was
    };
    for (const Case& c : cases) {
        SetSel(e, c.start, c.end);
        EXPECT_EQ(SelOf(e), c.sel) << c.start << "," << c.end;
    }
}

TEST_F(ControlTest, NotificationsInOrder) {
    HWND e = Make("EDIT", "", kEdit, 10, 10, 200, 20, kId);
    HWND other = Make("EDIT", "", kEdit, 10, 40, 200, 20, kId + 1);
    SetFocus(e);
    drv::Type("a");
    drv::PressKey(VK_LEFT);  // moving changes nothing
    Drain();
    SetWindowText(e, "new");
    SetFocus(other);
    std::vector<Note> mine;
    for (const Note& n : notes)
        if (n.id == kId) mine.push_back(n);
    EXPECT_EQ(mine, (std::vector<Note>{{kId, EN_SETFOCUS},
                                       {kId, EN_UPDATE},
                                       {kId, EN_CHANGE},
                                       {kId, EN_UPDATE},
                                       {kId, EN_CHANGE},
                                       {kId, EN_KILLFOCUS}}));
    EXPECT_EQ(SendMessage(e, EM_GETMODIFY, 0, 0), 0) << "WM_SETTEXT clears the modified flag";
}

TEST_F(ControlTest, TheLimitStopsTyping) {
    HWND e = Make("EDIT", "", kScrolling, 10, 10, 200, 20, kId);
    SendMessage(e, EM_LIMITTEXT, 5, 0);
    SetFocus(e);
    drv::Type("abcdefg");
    Drain();
    EXPECT_EQ(drv::WindowText(e), "abcde");
    EXPECT_FALSE(NotesOf({EN_MAXTEXT}).empty());
    SetSel(e, 1, 3);
    drv::Type("XY");  // typing over a selection frees its room
    Drain();
    EXPECT_EQ(drv::WindowText(e), "aXYde");
    SetWindowText(e, "longer than the limit");  // the program's own text is not cut
    EXPECT_EQ(drv::WindowText(e), "longer than the limit");
}

TEST_F(ControlTest, TheDefaultLimitIsThirtyThousandCharacters) {
    HWND e = Make("EDIT", "", kScrolling, 10, 10, 200, 20, kId);
    std::string big(30010, 'x');
    SendMessage(e, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(big.c_str()));
    EXPECT_EQ(GetWindowTextLength(e), 30000);
    SendMessage(e, EM_LIMITTEXT, 0, 0);  // 0: as much as a 16-bit length holds
    SendMessage(e, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("yy"));
    EXPECT_EQ(GetWindowTextLength(e), 30002);
}

TEST_F(ControlTest, AFixedFieldStopsAtItsRightEdgeAndAScrollingOneDoesNot) {
    HWND fixed = Make("EDIT", "", kEdit, 10, 10, 80, 20, kId);
    HWND scrolling = Make("EDIT", "", kScrolling, 10, 40, 80, 20, kId + 1);
    const std::string typed(30, 'W');
    for (HWND e : {fixed, scrolling}) {
        SetFocus(e);
        drv::Type(typed);
        Drain();
    }
    std::string shown = drv::WindowText(fixed);
    ASSERT_FALSE(shown.empty());
    EXPECT_LT(shown.size(), typed.size());
    HDC dc = GetDC(fixed);
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    RECT r;
    GetClientRect(fixed, &r);
    int width = LOWORD(GetTextExtent(dc, shown.c_str(), static_cast<int>(shown.size())));
    int wider = LOWORD(GetTextExtent(dc, typed.c_str(), static_cast<int>(shown.size() + 1)));
    ReleaseDC(fixed, dc);
    EXPECT_LT(width, r.right);
    EXPECT_GE(wider, r.right - 3) << "one more character would not have fitted";
    EXPECT_FALSE(NotesOf({EN_MAXTEXT}).empty());

    EXPECT_EQ(drv::WindowText(scrolling), typed);
    // Scrolled: a click at the left edge lands on a character well past the first.
    POINT p = At(scrolling, 1, 10);
    drv::Click(p.x, p.y);
    Drain();
    EXPECT_GT(SelOf(scrolling).start, 10);
    drv::PressKey(VK_HOME);
    drv::Click(p.x, p.y);
    Drain();
    EXPECT_EQ(SelOf(scrolling), (Sel{0, 0})) << "Home scrolls back to the start";
}

TEST_F(ControlTest, PastingIntoAFixedFieldTakesWhatFits) {
    HWND e = Make("EDIT", "", kEdit, 10, 10, 80, 20, kId);
    HWND source = Make("EDIT", "", kScrolling, 10, 40, 300, 20, kId + 1);
    SetWindowText(source, std::string(40, 'M').c_str());
    SetSel(source, 0, -1);
    SendMessage(source, WM_COPY, 0, 0);
    SendMessage(e, WM_PASTE, 0, 0);
    size_t taken = drv::WindowText(e).size();
    EXPECT_GT(taken, 0u);
    EXPECT_LT(taken, 40u);
    EXPECT_EQ(SelOf(e), (Sel{static_cast<int>(taken), static_cast<int>(taken)}));
}

TEST_F(ControlTest, TheMousePlacesTheCaretSelectsAndSelectsWords) {
    HWND e = Make("EDIT", "abc defgh", kScrolling, 10, 10, 200, 20, kId);
    HDC dc = GetDC(e);
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    auto xOf = [&](int chars) { return 2 + LOWORD(GetTextExtent(dc, "abc defgh", chars)); };
    POINT afterB = At(e, xOf(2), 10), end = At(e, xOf(9) + 20, 10), inWord = At(e, xOf(6) - 2, 10);
    ReleaseDC(e, dc);

    drv::Click(afterB.x, afterB.y);
    Drain();
    EXPECT_EQ(GetFocus(), e);
    EXPECT_EQ(SelOf(e), (Sel{2, 2}));

    drv::AdvanceClock(1000);  // not a double click
    drv::MouseDown(afterB.x, afterB.y);
    drv::MouseMove(end.x, end.y);
    drv::MouseUp(end.x, end.y);
    Drain();
    EXPECT_EQ(SelOf(e), (Sel{2, 9})) << "dragging selects";
    EXPECT_EQ(GetCapture(), HWND(0));

    drv::AdvanceClock(1000);
    drv::DoubleClick(inWord.x, inWord.y);
    Drain();
    EXPECT_EQ(SelOf(e), (Sel{4, 9})) << "a double click selects the word";
}

TEST_F(ControlTest, FocusShowsTheSelectionAndTheCaret) {
    HWND e = Make("EDIT", "WWWW", kEdit, 10, 10, 100, 20, kId);
    SetSel(e, 0, -1);
    Drain();
    POINT p = At(e, 4, 10);
    COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    auto rgb = [](COLORREF c) -> uint32_t {  // COLORREF is 0x00BBGGRR, the screen 0x00RRGGBB
        return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
    };
    auto highlighted = [&] {
        bool seen = false;
        for (int y = p.y - 8; y < p.y + 8; ++y) seen |= drv::ScreenPixel(p.x, y) == rgb(highlight);
        return seen;
    };
    EXPECT_FALSE(highlighted()) << "without the focus the selection is hidden";
    SetFocus(e);
    Drain();
    EXPECT_TRUE(highlighted());
    SetFocus(parent);
    Drain();
    EXPECT_FALSE(highlighted()) << "hidden again, and kept";
    EXPECT_EQ(SelOf(e), (Sel{0, 4}));
}

}  // namespace
