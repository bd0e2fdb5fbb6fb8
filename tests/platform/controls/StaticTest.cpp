// STATIC: alignment, the "&" prefix, disabled text, clicks passing through;
// and a picture of every basic control (focused, default, disabled) with the
// pixels of Windows 3.1's look checked.
#include <cstdlib>
#include <string>

#include "ButtonEditStaticFixture.h"

using namespace controltest;
namespace drv = platform::offscreen;
using usertest::Drain;

namespace {

constexpr uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kGray = 0x808080, kFace = 0xC0C0C0;

bool Dark(uint32_t p) { return p == kBlack; }

// The control's own pixels, read through its device context (black and the
// greys read the same as COLORREF and as screen pixels).
class Pixels {
public:
    explicit Pixels(HWND control) : hwnd_(control), dc_(GetDC(control)) {}
    ~Pixels() { ReleaseDC(hwnd_, dc_); }
    uint32_t operator()(int x, int y) const { return GetPixel(dc_, x, y); }

private:
    HWND hwnd_;
    HDC dc_;
};

// The leftmost column of a control that holds black ink; -1 when none does.
int FirstInk(HWND control) {
    RECT r;
    GetClientRect(control, &r);
    Pixels pixel(control);
    for (int x = 0; x < r.right; ++x)
        for (int y = 0; y < r.bottom; ++y)
            if (Dark(pixel(x, y))) return x;
    return -1;
}

// The rightmost column of a control that holds black ink; -1 when none does.
int LastInk(HWND control) {
    RECT r;
    GetClientRect(control, &r);
    Pixels pixel(control);
    for (int x = r.right - 1; x >= 0; --x)
        for (int y = 0; y < r.bottom; ++y)
            if (Dark(pixel(x, y))) return x;
    return -1;
}

// The number of rows of a control holding black ink.
int InkRows(HWND control) {
    RECT r;
    GetClientRect(control, &r);
    Pixels pixel(control);
    int rows = 0;
    for (int y = 0; y < r.bottom; ++y) {
        bool ink = false;
        for (int x = 0; x < r.right && !ink; ++x) ink = Dark(pixel(x, y));
        rows += ink;
    }
    return rows;
}

TEST_F(ControlTest, StaticAlignmentAndPrefix) {
    constexpr DWORD kBase = WS_CHILD | WS_VISIBLE;
    HWND left = Make("STATIC", "Path", kBase | SS_LEFT, 10, 10, 200, 18, 1);
    HWND centre = Make("STATIC", "Path", kBase | SS_CENTER, 10, 30, 200, 18, 2);
    HWND prefix = Make("STATIC", "&Path", kBase | SS_LEFT, 10, 50, 200, 18, 3);
    HWND noPrefix = Make("STATIC", "&Path", kBase | SS_LEFT | SS_NOPREFIX, 10, 70, 200, 18, 4);
    Drain();
    EXPECT_EQ(LastInk(prefix), LastInk(left)) << "the & is not shown";
    EXPECT_GT(LastInk(noPrefix), LastInk(left)) << "the & is drawn as text";
    EXPECT_GT(FirstInk(centre), 50) << "centred in 200 pixels";
    EXPECT_GT(InkRows(prefix), InkRows(left)) << "the mnemonic is underlined";
    EXPECT_EQ(InkRows(noPrefix), InkRows(left)) << "no underline without the prefix";
}

TEST_F(ControlTest, DisabledStaticTextIsGrey) {
    HWND s = Make("STATIC", "Installed", WS_CHILD | WS_VISIBLE | SS_LEFT, 10, 10, 200, 18, 1);
    EnableWindow(s, FALSE);
    Drain();
    EXPECT_EQ(FirstInk(s), -1) << "no black text";
    Pixels pixel(s);
    bool grey = false;
    for (int x = 0; x < 60; ++x)
        for (int y = 0; y < 18; ++y) grey |= pixel(x, y) == kGray;
    EXPECT_TRUE(grey);
}

TEST_F(ControlTest, ClicksOnAStaticGoToTheWindowBelow) {
    HWND s = Make("STATIC", "Label", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 100, 18, 1);
    Drain();
    platform::TraceStart();
    POINT p = At(s, 20, 8);
    drv::Click(p.x, p.y);
    Drain();
    EXPECT_EQ(usertest::MessagesOf(parent, {WM_LBUTTONDOWN}).size(), 1u);
    EXPECT_TRUE(usertest::MessagesOf(s, {WM_LBUTTONDOWN}).empty());
}

// The parent's WM_CTLCOLOR answer paints the static's background.
TEST_F(ControlTest, TheParentChoosesTheColours) {
    HBRUSH face = static_cast<HBRUSH>(COLOR_BTNFACE + 1);
    usertest::Hook commands = usertest::CurrentHook();
    usertest::CurrentHook() = [&](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                  LRESULT& result) {
        if (hwnd == parent && message == WM_CTLCOLOR && HIWORD(lParam) == CTLCOLOR_STATIC) {
            SetBkColor(ParamHandle<HDC>(wParam), GetSysColor(COLOR_BTNFACE));
            result = HandleResult(face);
            return true;
        }
        return commands(hwnd, message, wParam, lParam, result);
    };
    HWND s = Make("STATIC", "", WS_CHILD | WS_VISIBLE, 10, 10, 100, 18, 1);
    Drain();
    POINT p = At(s, 50, 9);
    EXPECT_EQ(drv::ScreenPixel(p.x, p.y), kFace);
}

// Every basic control as it looks, written as a picture to look at, with the
// points of the Windows 3.1 look checked.
TEST_F(ControlTest, PictureOfTheBasicControls) {
    MoveWindow(parent, 10, 10, 420, 300, TRUE);
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    HWND ok = Make("BUTTON", "OK", kChild | BS_DEFPUSHBUTTON, 10, 10, 80, 26, 1);
    HWND cancel = Make("BUTTON", "Cancel", kChild | BS_PUSHBUTTON, 100, 10, 80, 26, 2);
    HWND pressed = Make("BUTTON", "&Help", kChild | BS_PUSHBUTTON, 190, 10, 80, 26, 3);
    HWND off = Make("BUTTON", "Select >>", kChild | BS_PUSHBUTTON, 280, 10, 80, 26, 4);
    HWND check = Make("BUTTON", "&Copy TTF file", kChild | BS_AUTOCHECKBOX, 10, 50, 160, 20, 5);
    HWND plain = Make("BUTTON", "Unchecked", kChild | BS_AUTOCHECKBOX, 180, 50, 120, 20, 6);
    HWND offBox = Make("BUTTON", "Disabled", kChild | BS_AUTOCHECKBOX, 300, 50, 100, 20, 7);
    Make("STATIC", "&Source path:", WS_CHILD | WS_VISIBLE | SS_LEFT, 10, 80, 200, 16, 8);
    HWND edit = Make("EDIT", "c:\\windows\\fonts", kChild | WS_BORDER, 10, 98, 200, 20, 9);
    HWND offEdit = Make("EDIT", "disabled", kChild | WS_BORDER, 220, 98, 150, 20, 10);
    Make("STATIC", "Centred", WS_CHILD | WS_VISIBLE | SS_CENTER, 10, 130, 380, 16, 11);
    Make("STATIC", "A&B no prefix, bordered", WS_CHILD | WS_VISIBLE | SS_NOPREFIX | WS_BORDER, 10,
         150, 380, 18, 12);
    HWND offText = Make("STATIC", "Disabled text", WS_CHILD | WS_VISIBLE, 10, 175, 200, 16, 13);
    SendMessage(check, BM_SETCHECK, 1, 0);
    SendMessage(offBox, BM_SETCHECK, 1, 0);
    SendMessage(pressed, BM_SETSTATE, 1, 0);
    for (HWND h : {off, offBox, offEdit, offText}) EnableWindow(h, FALSE);
    SetFocus(edit);
    SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(3, 10));
    Drain();
    // The focus rectangles of a button and of a check box in further pictures.
    const char* dir = std::getenv("GLYVANT_TEST_PICTURES");
    if (dir) drv::WritePng(std::string(dir) + "/basic_controls.png");
    SetFocus(cancel);
    Drain();
    if (dir) drv::WritePng(std::string(dir) + "/basic_controls_button_focus.png");
    SetFocus(check);
    Drain();
    if (dir) drv::WritePng(std::string(dir) + "/basic_controls_check_focus.png");
    SetFocus(cancel);
    Drain();

    auto pixel = [&](HWND h, int x, int y) {
        POINT p = At(h, x, y);
        return drv::ScreenPixel(p.x, p.y);
    };
    // Default button: two black frame lines, corners left out.
    EXPECT_EQ(pixel(ok, 0, 0), kWhite) << "rounded corner";
    EXPECT_EQ(pixel(ok, 40, 0), kBlack);
    EXPECT_EQ(pixel(ok, 40, 1), kBlack);
    EXPECT_EQ(pixel(ok, 40, 2), kWhite) << "highlight inside the frame";
    EXPECT_EQ(pixel(ok, 40, 23), kGray) << "shadow at the bottom";
    EXPECT_EQ(pixel(ok, 5, 12), kFace);
    // Plain button: one frame line, then the highlight.
    EXPECT_EQ(pixel(cancel, 0, 0), kWhite);
    EXPECT_EQ(pixel(cancel, 40, 0), kBlack);
    EXPECT_EQ(pixel(cancel, 40, 1), kWhite);
    EXPECT_EQ(pixel(cancel, 78, 12), kGray) << "shadow at the right";
    // Pressed: shadow at the top and left instead of the highlight.
    EXPECT_EQ(pixel(pressed, 40, 1), kGray);
    EXPECT_EQ(pixel(pressed, 1, 12), kGray);
    // Check box: the box frame and the cross.
    EXPECT_EQ(pixel(check, 0, 10), kBlack);
    EXPECT_EQ(pixel(check, 6, 10 - 6 + 6), kBlack) << "the cross at the box's centre";
    EXPECT_NE(pixel(plain, 6, 10), kBlack);
    (void)offEdit;
}

}  // namespace
