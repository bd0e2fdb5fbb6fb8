// Moving and sizing drag an inverted outline: the window keeps its place
// while the outline moves (by the mouse, or by the arrow keys after the
// menu's Move and Size), then moves once when the button goes up or Enter is
// pressed; Esc removes the outline and leaves the window where it was.
#include "UserFixture.h"

using namespace usertest;
namespace drv = platform::offscreen;

namespace {

// Colours of the test window and the desktop, and the display's inverse of each.
constexpr uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000, kGrey = 0xC0C0C0, kDarkGrey = 0x808080;

// The window of these tests: (100, 100) to (400, 300), with a sizing border
// four pixels wide (its outer line black, then grey, then a black line).
constexpr RECT kStart{100, 100, 400, 300};

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

RECT Moved(const RECT& r, int dx, int dy) {
    auto at = [](int v) { return static_cast<int16_t>(v); };
    return RECT{at(r.left + dx), at(r.top + dy), at(r.right + dx), at(r.bottom + dy)};
}

std::string Show(const RECT& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
           std::to_string(r.right) + ", " + std::to_string(r.bottom) + ")";
}

class OutlineTest : public UserTest {
protected:
    void Open() {
        drv::ResetWindows();
        w = Top("Outline", WS_OVERLAPPEDWINDOW | WS_VISIBLE, kStart.left, kStart.top,
                kStart.right - kStart.left, kStart.bottom - kStart.top);
        Drain();
        platform::TraceStart();
    }
    RECT Rect() const {
        RECT r;
        GetWindowRect(w, &r);
        return r;
    }
    static void Menu(int mnemonic) {
        drv::Chord({VK_MENU, VK_SPACE});
        drv::PressKey(mnemonic);
    }
    static void Keys(std::initializer_list<int> keys) {
        for (int k : keys) drv::PressKey(k);
    }

    HWND w = 0;
};

TEST_F(OutlineTest, KeyboardMoveAndSizeMoveTheOutlineThenTheWindow) {
    struct Case {
        const char* name;
        std::function<void()> input;  // up to the key that ends
        RECT expected;
    };
    const Case cases[] = {
        {"move: arrows, Enter", [] { Menu('M'); Keys({VK_RIGHT, VK_RIGHT, VK_DOWN, VK_RETURN}); },
         {116, 108, 416, 308}},
        {"move: Esc cancels", [] { Menu('M'); Keys({VK_RIGHT, VK_DOWN, VK_ESCAPE}); }, kStart},
        {"move: the mouse moves the outline too, a click ends",
         [] {
             Menu('M');
             drv::MouseMove(200, 200);
             drv::MouseMove(210, 195);
             drv::MouseDown(210, 195);
             drv::MouseUp(210, 195);
         },
         {110, 95, 410, 295}},
        {"size: the first arrow chooses the border",
         [] { Menu('S'); Keys({VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_RETURN}); }, {100, 100, 416, 300}},
        {"size: the left border", [] { Menu('S'); Keys({VK_LEFT, VK_LEFT, VK_RETURN}); },
         {92, 100, 400, 300}},
        {"size: an arrow across the border makes a corner",
         [] { Menu('S'); Keys({VK_DOWN, VK_DOWN, VK_RIGHT, VK_RIGHT, VK_RETURN}); },
         {100, 100, 408, 308}},
        {"size: no smaller than the minimum, and one step back shows",
         [] {
             Menu('S');
             drv::PressKey(VK_LEFT);
             for (int i = 0; i < 40; ++i) drv::PressKey(VK_RIGHT);
             Keys({VK_LEFT, VK_RETURN});
         },
         {292, 100, 400, 300}},
        {"size: Esc cancels", [] { Menu('S'); Keys({VK_UP, VK_UP, VK_ESCAPE}); }, kStart},
    };
    for (const Case& c : cases) {
        Open();
        c.input();
        Drain();
        EXPECT_TRUE(SameRect(Rect(), c.expected)) << c.name << ": " << Show(Rect());
        // One move at the end, none for a cancel.
        bool changed = !SameRect(c.expected, kStart);
        EXPECT_EQ(MessagesOf(w, {WM_MOVE, WM_SIZE}).empty(), !changed) << c.name;
        EXPECT_LE(MessagesOf(w, {WM_MOVE}).size(), 1u) << c.name;
        EXPECT_LE(MessagesOf(w, {WM_SIZE}).size(), 1u) << c.name;
        // No outline is left: the window's outer line is black again.
        EXPECT_EQ(drv::ScreenPixel(c.expected.left, 200), kBlack) << c.name;
        // Keys reach the window again.
        platform::TraceStart();
        drv::PressKey(VK_TAB);
        Drain();
        EXPECT_EQ(MessagesOf(w, {WM_KEYDOWN}), std::vector<UINT>{WM_KEYDOWN}) << c.name;
    }
}

TEST_F(OutlineTest, KeyboardMoveShowsTheInvertedOutlineAndNothingMovesBeforeEnter) {
    Open();
    Menu('M');
    Drain();
    // At once the outline covers the window's border: black to white, grey
    // to dark grey; the client next to it is untouched.
    EXPECT_EQ(drv::ScreenPixel(100, 200), kWhite);
    EXPECT_EQ(drv::ScreenPixel(101, 200), kDarkGrey);
    EXPECT_EQ(drv::ScreenPixel(104, 200), kWhite);
    Keys({VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_DOWN, VK_DOWN});
    Drain();
    // The outline is now 24 right and 16 down: over the client it turns
    // white to black, over the desktop grey to dark grey; the border it left
    // is back to its colours.
    EXPECT_EQ(drv::ScreenPixel(124, 200), kBlack);
    EXPECT_EQ(drv::ScreenPixel(127, 200), kBlack);
    EXPECT_EQ(drv::ScreenPixel(128, 200), kWhite);
    EXPECT_EQ(drv::ScreenPixel(421, 200), kDarkGrey);
    EXPECT_EQ(drv::ScreenPixel(100, 200), kBlack);
    EXPECT_EQ(drv::ScreenPixel(101, 200), kGrey);
    EXPECT_TRUE(SameRect(Rect(), kStart));
    EXPECT_TRUE(MessagesOf(w, {WM_MOVE, WM_SIZE}).empty());
    if (const char* dir = std::getenv("GLYVANT_TEST_PICTURES"))
        drv::WritePng(std::string(dir) + "/outline-keyboard-move.png");
    drv::PressKey(VK_RETURN);
    Drain();
    EXPECT_TRUE(SameRect(Rect(), (RECT{124, 116, 424, 316}))) << Show(Rect());
    EXPECT_EQ(drv::ScreenPixel(124, 200), kBlack);   // the window's own outer line
    EXPECT_EQ(drv::ScreenPixel(125, 200), kGrey);    // and its border
    EXPECT_EQ(drv::ScreenPixel(421, 200), kGrey);    // its border, no longer inverted
}

TEST_F(OutlineTest, MouseDragsTheOutlineAndMovesOnceAtTheRelease) {
    Open();
    drv::MouseDown(250, 110);  // the caption
    drv::MouseMove(280, 150);
    Drain();
    EXPECT_TRUE(SameRect(Rect(), kStart));
    EXPECT_EQ(drv::ScreenPixel(130, 200), kBlack);   // the outline's left edge over the client
    EXPECT_EQ(drv::ScreenPixel(100, 200), kBlack);   // the window's border as it was
    EXPECT_EQ(drv::ScreenPixel(101, 200), kGrey);
    if (const char* dir = std::getenv("GLYVANT_TEST_PICTURES"))
        drv::WritePng(std::string(dir) + "/outline-mouse-move.png");
    drv::MouseMove(300, 140);
    Drain();
    EXPECT_EQ(drv::ScreenPixel(130, 200), kWhite);   // moved on: drawn no longer there
    EXPECT_EQ(drv::ScreenPixel(150, 200), kBlack);
    EXPECT_TRUE(MessagesOf(w, {WM_MOVE}).empty());
    drv::MouseUp(300, 140);
    Drain();
    EXPECT_TRUE(SameRect(Rect(), (RECT{150, 130, 450, 330}))) << Show(Rect());
    EXPECT_EQ(MessagesOf(w, {WM_MOVE}).size(), 1u);
    EXPECT_TRUE(MessagesOf(w, {WM_SIZE}).empty());
    EXPECT_EQ(drv::ScreenPixel(150, 200), kBlack);   // the window's own outer line
    EXPECT_EQ(drv::ScreenPixel(151, 200), kGrey);
    EXPECT_EQ(GetCapture(), HWND(0));
}

TEST_F(OutlineTest, MouseSizesTheOutlineAndTheWindowOnceAtTheRelease) {
    Open();
    drv::MouseDown(399, 200);  // the right border
    drv::MouseMove(439, 210);
    Drain();
    EXPECT_TRUE(SameRect(Rect(), kStart));
    EXPECT_EQ(drv::ScreenPixel(439, 200), kDarkGrey);  // the outline's right edge on the desktop
    EXPECT_EQ(drv::ScreenPixel(399, 200), kBlack);     // the window's own right line
    drv::MouseUp(439, 210);
    Drain();
    EXPECT_TRUE(SameRect(Rect(), (RECT{100, 100, 440, 300}))) << Show(Rect());
    EXPECT_EQ(MessagesOf(w, {WM_SIZE}).size(), 1u);
}

TEST_F(OutlineTest, EscDuringAMouseDragCancelsAndSwallowsTheRelease) {
    Open();
    drv::MouseDown(250, 110);
    drv::MouseMove(300, 200);
    drv::PressKey(VK_ESCAPE);
    drv::MouseMove(320, 220);
    drv::MouseUp(320, 220);
    Drain();
    EXPECT_TRUE(SameRect(Rect(), kStart));
    EXPECT_TRUE(MessagesOf(w, {WM_MOVE, WM_SIZE, WM_LBUTTONUP, WM_NCLBUTTONUP}).empty());
    EXPECT_EQ(drv::ScreenPixel(150, 210), kWhite);  // no outline left over the client
    EXPECT_EQ(GetCapture(), HWND(0));
    // Enter ends a mouse drag where the outline is.
    drv::AdvanceClock(GetDoubleClickTime() + 1);  // a new press, no double click
    drv::MouseDown(250, 110);
    drv::MouseMove(260, 130);
    drv::PressKey(VK_RETURN);
    drv::MouseMove(300, 200);
    drv::MouseUp(300, 200);
    Drain();
    EXPECT_TRUE(SameRect(Rect(), (RECT{110, 120, 410, 320}))) << Show(Rect());
}

// An icon is dragged as it is, without an outline; Esc puts it back.
TEST_F(OutlineTest, IconsMoveThemselves) {
    Open();
    ShowWindow(w, SW_MINIMIZE);
    Drain();
    const RECT icon = Rect();
    drv::MouseDown(icon.left + 30, icon.top + 10);
    drv::MouseMove(icon.left + 60, icon.top - 40);
    Drain();
    EXPECT_TRUE(SameRect(Rect(), Moved(icon, 30, -50))) << Show(Rect());
    drv::PressKey(VK_ESCAPE);
    drv::MouseUp(icon.left + 60, icon.top - 40);
    Drain();
    EXPECT_TRUE(SameRect(Rect(), icon)) << Show(Rect());
    EXPECT_EQ(GetTopWindow(0), w) << "the release after Esc opens no menu";
    drv::AdvanceClock(GetDoubleClickTime() + 1);
    drv::MouseDown(icon.left + 30, icon.top + 10);
    drv::MouseMove(icon.left + 40, icon.top - 10);
    drv::MouseUp(icon.left + 40, icon.top - 10);
    Drain();
    EXPECT_TRUE(SameRect(Rect(), Moved(icon, 10, -20))) << Show(Rect());
    EXPECT_TRUE(IsIconic(w));
}

}  // namespace
