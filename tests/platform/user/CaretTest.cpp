// The caret on the composed screen: its blink phases on the test clock, the
// blink time, hiding and showing as counts, moving it, and a caret that goes
// with its window.
#include "TestClock.h"
#include "UserFixture.h"

using namespace usertest;
namespace drv = platform::offscreen;

namespace {

constexpr uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000;
constexpr int kX = 20, kY = 30, kWidth = 2, kHeight = 12;

class CaretTest : public UserTest {
protected:
    void SetUp() override {
        UserTest::SetUp();
        w = Top("Caret");
        Drain();
    }

    // The window's caret at (kX, kY), shown.
    void ShowTheCaret() {
        CreateCaret(w, 0, kWidth, kHeight);
        SetCaretPos(kX, kY);
        ShowCaret(w);
        Drain();
    }

    // The screen inside the caret's box, at a client point of the window.
    uint32_t PixelAt(int x, int y) {
        POINT p{static_cast<int16_t>(x), static_cast<int16_t>(y)};
        ClientToScreen(w, &p);
        Drain();
        return drv::ScreenPixel(p.x, p.y);
    }
    bool Lit() { return PixelAt(kX + 1, kY + kHeight / 2) == kBlack; }

    HWND w = 0;
};

TEST_F(CaretTest, BlinksAtTheBlinkTime) {
    EXPECT_EQ(GetCaretBlinkTime(), 530u);
    ShowTheCaret();
    EXPECT_EQ(PixelAt(kX + kWidth, kY), kWhite) << "only the caret's box is inverted";
    EXPECT_EQ(PixelAt(kX, kY + kHeight), kWhite);
    const struct {
        unsigned at;  // ms since shown
        bool lit;
    } phases[] = {{0, true}, {529, true}, {530, false}, {1059, false}, {1060, true}, {1590, false}};
    unsigned now = 0;
    for (const auto& p : phases) {
        platform::AdvanceTestClock(p.at - now);
        now = p.at;
        EXPECT_EQ(Lit(), p.lit) << p.at << " ms";
    }
}

TEST_F(CaretTest, SetCaretBlinkTimeChangesTheBeat) {
    ShowTheCaret();
    SetCaretBlinkTime(200);
    EXPECT_EQ(GetCaretBlinkTime(), 200u);
    platform::AdvanceTestClock(199);
    EXPECT_TRUE(Lit());
    platform::AdvanceTestClock(1);
    EXPECT_FALSE(Lit());
    platform::AdvanceTestClock(200);
    EXPECT_TRUE(Lit());
}

TEST_F(CaretTest, HiddenUntilShownAsOftenAsHidden) {
    CreateCaret(w, 0, kWidth, kHeight);
    SetCaretPos(kX, kY);
    EXPECT_FALSE(Lit()) << "a new caret is hidden";
    ShowCaret(w);
    EXPECT_TRUE(Lit());
    HideCaret(w);
    HideCaret(0);  // the task's caret, whichever window has it
    EXPECT_FALSE(Lit());
    ShowCaret(w);
    EXPECT_FALSE(Lit()) << "hidden twice, shown once";
    platform::AdvanceTestClock(600);
    EXPECT_FALSE(Lit()) << "no blink while hidden";
    ShowCaret(w);
    EXPECT_TRUE(Lit());
    HWND other = Top("Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 350, 10, 200, 100);
    HideCaret(other);
    EXPECT_TRUE(Lit()) << "another window's HideCaret leaves it";
}

TEST_F(CaretTest, MovingLightsItAgainWithAFullBlinkTime) {
    ShowTheCaret();
    platform::AdvanceTestClock(530);
    EXPECT_FALSE(Lit());
    SetCaretPos(kX + 40, kY);
    POINT pos{};
    GetCaretPos(&pos);
    EXPECT_EQ(pos.x, kX + 40);
    EXPECT_EQ(pos.y, kY);
    EXPECT_EQ(PixelAt(kX + 41, kY + 1), kBlack) << "lit at its new place";
    EXPECT_FALSE(Lit()) << "and gone from the old one";
    platform::AdvanceTestClock(529);
    EXPECT_EQ(PixelAt(kX + 41, kY + 1), kBlack);
}

TEST_F(CaretTest, GoesWithDestroyCaretAndWithItsWindow) {
    ShowTheCaret();
    DestroyCaret();
    EXPECT_FALSE(Lit());
    ShowCaret(w);
    EXPECT_FALSE(Lit()) << "no caret to show";

    HWND child = Child(w, 1, WS_CHILD | WS_VISIBLE, 0, 0, 100, 100);
    Drain();
    CreateCaret(child, 0, kWidth, kHeight);
    SetCaretPos(kX, kY);
    ShowCaret(child);
    EXPECT_TRUE(Lit());
    DestroyWindow(child);
    EXPECT_FALSE(Lit());
    ShowCaret(0);
    EXPECT_FALSE(Lit()) << "the caret went with its window";
}

TEST_F(CaretTest, CoveredWhereAnotherWindowLiesAbove) {
    ShowTheCaret();
    POINT p{kX, kY};
    ClientToScreen(w, &p);
    HWND above = CreateWindow(kTestClass, "", WS_POPUP | WS_VISIBLE, p.x - 5, p.y - 5, 30, 30, 0, 0, 0, nullptr);
    ASSERT_NE(above, HWND(0));
    EXPECT_EQ(PixelAt(kX + 1, kY + kHeight / 2), kWhite) << "the window above covers it";
}

}  // namespace
