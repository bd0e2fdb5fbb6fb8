// What repeats while the mouse button is held, on the test clock: a scroll
// bar's arrows and page areas (once, then after 400 ms and every 100 ms),
// and a list box or a combo box's dropped list dragged past its edge (one
// item every 100 ms).
#include "../user/TestClock.h"
#include "ListBoxFixture.h"

using namespace listtest;
using usertest::Drain;
using usertest::Hold;
namespace drv = platform::offscreen;

namespace {

constexpr int kRunTimeoutMs = 20000;

drv::Step Do(std::function<void()> action) {
    return [action] {
        action();
        return true;
    };
}

class HeldMouseTest : public ListControlTest {
protected:
    void SetUp() override {
        ListControlTest::SetUp();
        usertest::Hook notesHook = usertest::CurrentHook();
        // The scrolled window follows its bar: the position moves by one a code.
        usertest::CurrentHook() = [this, notesHook](HWND h, UINT m, WPARAM wp, LPARAM lp, LRESULT& r) {
            if (m != WM_VSCROLL || h != scrolled) return notesHook(h, m, wp, lp, r);
            codes.push_back(wp);
            const int step = (wp == SB_LINEUP || wp == SB_PAGEUP) ? -1 : (wp == SB_LINEDOWN || wp == SB_PAGEDOWN) ? 1 : 0;
            if (step) SetScrollPos(h, SB_VERT, GetScrollPos(h, SB_VERT) + step, TRUE);
            r = 0;
            return true;
        };
    }

    // A bordered 100 x 200 child with a vertical bar, range 0..10 at 5: the
    // thumb at position p spans 16 + 15.1 p to 17 pixels further, from the
    // window's top; the arrows end at 17 and begin at 183.
    void MakeScrolled() {
        scrolled = CreateWindow(usertest::kTestClass, "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL, 20, 20,
                                100, 200, parent, static_cast<HMENU>(7), 0, nullptr);
        SetScrollRange(scrolled, SB_VERT, 0, 10, TRUE);
        SetScrollPos(scrolled, SB_VERT, 5, TRUE);
        Drain();
        codes.clear();
        platform::AdvanceTestClock(1000);  // no double click with an earlier press
    }

    int Count(int code) const { return static_cast<int>(std::count(codes.begin(), codes.end(), code)); }

    HWND scrolled = 0;
    std::vector<int> codes;
};

TEST_F(HeldMouseTest, ScrollBarPartsRepeatWhileHeld) {
    const struct Case {
        const char* part;
        int y;  // from the window's top
        unsigned holdMs;
        int code;
        int sent;  // how often the code came
        int pos;   // where the window's position ended
    } cases[] = {
        {"down arrow, 399 ms", 191, 399, SB_LINEDOWN, 1, 6},
        {"down arrow, 400 ms", 191, 400, SB_LINEDOWN, 2, 7},
        {"down arrow, 1 s", 191, 1000, SB_LINEDOWN, 8, 10},
        {"up arrow, 1 s", 8, 1000, SB_LINEUP, 8, 0},
        {"below the thumb: until the thumb is under the mouse", 150, 2000, SB_PAGEDOWN, 3, 8},
        {"above the thumb: likewise", 40, 2000, SB_PAGEUP, 4, 1},
    };
    for (const Case& c : cases) {
        MakeScrolled();
        RECT r;
        GetWindowRect(scrolled, &r);
        const int x = r.right - 8, y = r.top + c.y;
        ASSERT_TRUE(drv::Run({Do([=] { drv::MouseDown(x, y); }), Hold(c.holdMs), Do([=] { drv::MouseUp(x, y); })},
                             kRunTimeoutMs))
            << c.part;
        Drain();
        EXPECT_EQ(Count(c.code), c.sent) << c.part;
        EXPECT_EQ(codes.back(), SB_ENDSCROLL) << c.part;
        EXPECT_EQ(GetScrollPos(scrolled, SB_VERT), c.pos) << c.part;
        DestroyWindow(scrolled);
    }
}

TEST_F(HeldMouseTest, AnArrowPausesWhileTheMouseIsOffItAndStopsOnRelease) {
    MakeScrolled();
    RECT r;
    GetWindowRect(scrolled, &r);
    const int x = r.right - 8, y = r.top + 191;
    ASSERT_TRUE(drv::Run({Do([=] { drv::MouseDown(x, y); }), Do([=] { drv::MouseMove(r.left + 20, y); }), Hold(1000)},
                         kRunTimeoutMs));
    EXPECT_EQ(Count(SB_LINEDOWN), 1) << "off the arrow: no repeat";
    ASSERT_TRUE(drv::Run({Do([=] { drv::MouseMove(x, y); }), Hold(200), Do([=] { drv::MouseUp(x, y); }), Hold(1000)},
                         kRunTimeoutMs));
    EXPECT_EQ(Count(SB_LINEDOWN), 3) << "back on it: the beat goes on, and ends with the release";
}

class ListAutoScrollTest : public HeldMouseTest {
protected:
    void MakeList() {
        list = Control("LISTBOX", WS_BORDER | WS_VSCROLL, 903, 150, 20, 100, 100);
        for (int i = 0; i < 40; ++i) {
            const std::string item = "item " + std::to_string(i);
            SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
        }
        RECT client;
        GetClientRect(list, &client);
        height = client.bottom;
        page = height / static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT, 0, 0));
        Drain();
        platform::AdvanceTestClock(1000);
    }
    int Top() const { return static_cast<int>(SendMessage(list, LB_GETTOPINDEX, 0, 0)); }
    int Selected() const { return static_cast<int>(SendMessage(list, LB_GETCURSEL, 0, 0)); }

    HWND list = 0;
    int height = 0, page = 0;
};

TEST_F(ListAutoScrollTest, DraggingPastAnEdgeScrollsOnWhileHeld) {
    const struct Case {
        const char* where;
        int top;         // the list's top index before the press
        bool below;
        unsigned holdMs;
        int topAfter;    // the move past the edge scrolls one, then one a 100 ms
    } cases[] = {
        {"below", 0, true, 1000, 11},
        {"below, 99 ms", 0, true, 99, 1},
        {"above", 20, false, 1000, 9},
        {"below, to the end", 30, true, 2000, 34},
    };
    for (const Case& c : cases) {
        MakeList();
        SendMessage(list, LB_SETTOPINDEX, c.top, 0);
        const POINT press = At(list, 10, 2);
        const POINT past = At(list, 10, c.below ? height + 10 : -10);
        ASSERT_TRUE(drv::Run({Do([=] { drv::MouseDown(press.x, press.y); }),
                              Do([=] { drv::MouseMove(past.x, past.y); }), Hold(c.holdMs)},
                             kRunTimeoutMs))
            << c.where;
        EXPECT_EQ(Top(), c.topAfter) << c.where;
        EXPECT_EQ(Selected(), c.below ? std::min(39, c.topAfter + page - 1) : c.topAfter) << c.where
            << ": the selection goes with the edge";
        ASSERT_TRUE(drv::Run({Do([=] { drv::MouseUp(past.x, past.y); }), Hold(500)}, kRunTimeoutMs));
        EXPECT_EQ(Top(), c.topAfter) << c.where << ": the release stops it";
        DestroyWindow(list);
    }
}

TEST_F(ListAutoScrollTest, BackInsideTheListStopsScrolling) {
    MakeList();
    const POINT press = At(list, 10, 2), below = At(list, 10, height + 10), inside = At(list, 10, height - 4);
    ASSERT_TRUE(drv::Run({Do([=] { drv::MouseDown(press.x, press.y); }), Do([=] { drv::MouseMove(below.x, below.y); }),
                          Hold(250), Do([=] { drv::MouseMove(inside.x, inside.y); }), Hold(1000),
                          Do([=] { drv::MouseUp(inside.x, inside.y); })},
                         kRunTimeoutMs));
    EXPECT_EQ(Top(), 3) << "one for the move, two for the 250 ms, none once back inside";
}

// A dropped list's press begins on the field: held there, nothing scrolls;
// dragged below the list, it scrolls on as a list box does, until released
// or back among its rows.
TEST_F(HeldMouseTest, ADroppedListScrollsWhileDraggedPastItsBottom) {
    const struct Case {
        const char* what;
        bool pastBottom;
        bool backInside;
        unsigned holdMs;
        int topAfter;
    } cases[] = {
        {"held on the field", false, false, 1000, 0},
        {"below the list", true, false, 1000, 11},
        {"below, then back among the rows", true, true, 1000, 3},
    };
    for (const Case& c : cases) {
        HWND combo = Control("COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL, 904, 20, 20, 120, 120);
        for (int i = 0; i < 40; ++i) {
            const std::string item = "item " + std::to_string(i);
            SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
        }
        Drain();
        platform::AdvanceTestClock(1000);
        const POINT field = At(combo, 10, 5);
        ASSERT_TRUE(drv::Run({Do([=] { drv::MouseDown(field.x, field.y); }), Hold(50)}, kRunTimeoutMs)) << c.what;
        RECT dropped;
        SendMessage(combo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
        const POINT below{static_cast<int16_t>(dropped.left + 10), static_cast<int16_t>(dropped.bottom + 10)};
        const POINT inside{static_cast<int16_t>(dropped.left + 10), static_cast<int16_t>(dropped.bottom - 8)};
        std::vector<drv::Step> steps;
        if (c.pastBottom) steps.push_back(Do([=] { drv::MouseMove(below.x, below.y); }));
        steps.push_back(Hold(c.backInside ? 250 : c.holdMs));
        if (c.backInside) {
            steps.push_back(Do([=] { drv::MouseMove(inside.x, inside.y); }));
            steps.push_back(Hold(c.holdMs));
        }
        ASSERT_TRUE(drv::Run(steps, kRunTimeoutMs)) << c.what;
        EXPECT_TRUE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0)) << c.what;
        HWND list = WindowFromPoint(POINT{static_cast<int16_t>(dropped.left + 10), static_cast<int16_t>(dropped.top + 10)});
        char cls[16] = "";
        GetClassName(list, cls, sizeof cls);
        ASSERT_STREQ(cls, "LISTBOX") << c.what;
        EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), c.topAfter) << c.what;
        const POINT release = c.backInside ? inside : c.pastBottom ? below : field;
        ASSERT_TRUE(drv::Run({Do([=] { drv::MouseUp(release.x, release.y); }), Hold(500)}, kRunTimeoutMs));
        DestroyWindow(combo);
    }
}

}  // namespace
