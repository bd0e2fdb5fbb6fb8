// The modules' per-window data (user/WindowData.h): made for a live window,
// there through WM_NCDESTROY, freed with the window and never kept for a
// handle that is no window.
#include <map>

#include "UserFixture.h"
#include "user/WindowData.h"

using namespace usertest;

namespace {

// Which windows' data is alive, so that a test sees the frees.
std::map<HWND, int>& Alive() {
    static std::map<HWND, int> alive;
    return alive;
}

struct Tracked {
    HWND owner = 0;
    int value = 0;
    ~Tracked() {
        if (owner) --Alive()[owner];
    }
};

const platform::user::WindowData<Tracked> kTracked;
const platform::user::WindowData<int> kFirst, kSecond;

// Gives each window of the test class its data at WM_NCCREATE, and notes
// whether the data was still there at WM_NCDESTROY.
class WindowDataTest : public UserTest {
protected:
    void SetUp() override {
        UserTest::SetUp();
        Alive().clear();
        CurrentHook() = [this](HWND h, UINT m, WPARAM, LPARAM, LRESULT&) {
            if (m == WM_NCCREATE) {
                kTracked.Create(h)->owner = h;
                ++Alive()[h];
            }
            if (m == WM_NCDESTROY) seenAtNcDestroy[h] = kTracked.Get(h) != nullptr;
            return false;
        };
    }
    std::map<HWND, bool> seenAtNcDestroy;
};

TEST_F(WindowDataTest, LastsThroughNcDestroyAndGoesWithTheWindow) {
    HWND top = Top();
    HWND child = Child(top, 1);
    HWND grandchild = Child(child, 2);
    ASSERT_NE(grandchild, HWND(0));
    kTracked.Get(child)->value = 7;
    EXPECT_EQ(kTracked.Get(child)->value, 7);
    EXPECT_EQ(kTracked.Get(top)->value, 0);

    ASSERT_TRUE(DestroyWindow(top));
    for (HWND w : {top, child, grandchild}) {
        EXPECT_TRUE(seenAtNcDestroy[w]) << w;
        EXPECT_EQ(Alive()[w], 0) << w;
        EXPECT_EQ(kTracked.Get(w), nullptr) << w;
    }
}

TEST_F(WindowDataTest, ResettingTheWindowsFreesTheirData) {
    HWND top = Top();
    HWND child = Child(top, 1);
    platform::offscreen::ResetWindows();
    EXPECT_EQ(Alive()[top], 0);
    EXPECT_EQ(Alive()[child], 0);
}

TEST_F(WindowDataTest, CreatingAgainStartsAfreshInPlace) {
    HWND w = Top();
    Tracked* first = kTracked.Get(w);
    first->value = 5;
    EXPECT_EQ(kTracked.Create(w), first);
    EXPECT_EQ(first->value, 0);
}

TEST_F(WindowDataTest, EachHolderKeepsItsOwnData) {
    HWND w = Top();
    EXPECT_EQ(kFirst.Get(w), nullptr);
    kFirst.Of(w) = 1;
    kSecond.Of(w) = 2;
    EXPECT_EQ(*kFirst.Get(w), 1);
    EXPECT_EQ(*kSecond.Get(w), 2);
}

TEST_F(WindowDataTest, AHandleThatIsNoWindowGetsNothingKept) {
    HWND w = Top();
    ASSERT_TRUE(DestroyWindow(w));
    for (HWND h : {HWND(0), w, HWND(0x7777)}) {
        EXPECT_EQ(kFirst.Create(h), nullptr) << h;
        kFirst.Of(h) = 9;  // lands in a blank that nothing keeps
        EXPECT_EQ(kFirst.Of(h), 0) << h;
        EXPECT_EQ(kFirst.Get(h), nullptr) << h;
    }
}

}  // namespace
