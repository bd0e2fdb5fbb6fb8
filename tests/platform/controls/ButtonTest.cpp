// BUTTON: presses by Space and by the mouse, a press cancelled by leaving the
// button, automatic check boxes, the state and style messages, dialog codes
// and fonts of the three basic classes.
#include "ButtonEditStaticFixture.h"

using namespace controltest;
namespace drv = platform::offscreen;
using usertest::Drain;

namespace {

constexpr DWORD kPush = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kCheck = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
constexpr int kId = 103;

bool Pushed(HWND b) { return (SendMessage(b, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0; }

TEST_F(ControlTest, SpaceAndClicksPressAButtonOnce) {
    HWND b = Make("BUTTON", "Select >>", kPush, 20, 20, 80, 24, kId);
    SetFocus(b);
    drv::KeyDown(VK_SPACE);
    Drain();
    EXPECT_TRUE(Pushed(b)) << "held Space shows the button pressed";
    EXPECT_TRUE(NotesOf({BN_CLICKED}).empty()) << "the click comes on release";
    drv::KeyUp(VK_SPACE);
    Drain();
    EXPECT_FALSE(Pushed(b));
    EXPECT_EQ(NotesOf({BN_CLICKED}), (std::vector<Note>{{kId, BN_CLICKED}}));

    SetFocus(parent);
    POINT p = At(b, 40, 12);
    drv::Click(p.x, p.y);
    Drain();
    EXPECT_EQ(GetFocus(), b) << "a click gives the button the focus";
    EXPECT_EQ(NotesOf({BN_CLICKED}).size(), 2u);
}

TEST_F(ControlTest, LeavingTheButtonWithTheMouseHeldCancelsThePress) {
    HWND b = Make("BUTTON", "OK", kPush, 20, 20, 80, 24, kId);
    POINT in = At(b, 40, 12), out = At(b, 120, 12);
    drv::MouseDown(in.x, in.y);
    Drain();
    EXPECT_TRUE(Pushed(b));
    drv::MouseMove(out.x, out.y);
    Drain();
    EXPECT_FALSE(Pushed(b)) << "outside, the button springs back";
    drv::MouseMove(in.x, in.y);
    Drain();
    EXPECT_TRUE(Pushed(b)) << "back inside, pressed again";
    drv::MouseMove(out.x, out.y);
    drv::MouseUp(out.x, out.y);
    Drain();
    EXPECT_TRUE(NotesOf({BN_CLICKED}).empty());
    EXPECT_EQ(GetCapture(), HWND(0));
}

TEST_F(ControlTest, PressesThatNeverComplete) {
    struct Case {
        const char* what;
        std::function<void(HWND button, HWND other)> act;
    };
    const Case cases[] = {
        {"the focus leaves while Space is held",
         [](HWND, HWND other) {
             drv::KeyDown(VK_SPACE);
             Drain();
             SetFocus(other);
             drv::KeyUp(VK_SPACE);
         }},
        {"a disabled button", [](HWND b, HWND) {
             EnableWindow(b, FALSE);
             drv::PressKey(VK_SPACE);
             POINT p{40, 12};
             ClientToScreen(b, &p);
             drv::Click(p.x, p.y);
         }},
    };
    for (const Case& c : cases) {
        notes.clear();
        HWND b = Make("BUTTON", "OK", kPush, 20, 20, 80, 24, kId);
        HWND other = Make("BUTTON", "Cancel", kPush, 120, 20, 80, 24, kId + 1);
        SetFocus(b);
        c.act(b, other);
        Drain();
        EXPECT_TRUE(NotesOf({BN_CLICKED}).empty()) << c.what;
        EXPECT_FALSE(Pushed(b)) << c.what;
        DestroyWindow(b);
        DestroyWindow(other);
    }
}

TEST_F(ControlTest, AnAutomaticCheckBoxTogglesBeforeItNotifies) {
    HWND box = Make("BUTTON", "&Copy TTF file", kCheck, 20, 20, 200, 20, 107);
    std::vector<LRESULT> seen;  // the state the parent reads in its BN_CLICKED handling
    onNote = [&](int, WORD code) {
        if (code == BN_CLICKED) seen.push_back(SendMessage(box, BM_GETCHECK, 0, 0));
    };
    POINT p = At(box, 5, 10);
    drv::Click(p.x, p.y);
    Drain();
    drv::PressKey(VK_SPACE);
    Drain();
    drv::Click(p.x, p.y);
    Drain();
    EXPECT_EQ(seen, (std::vector<LRESULT>{1, 0, 1}));
    EXPECT_EQ(SendMessage(box, BM_GETCHECK, 0, 0), 1);

    notes.clear();
    SendMessage(box, BM_SETCHECK, 0, 0);
    EXPECT_EQ(SendMessage(box, BM_GETCHECK, 0, 0), 0);
    EXPECT_TRUE(notes.empty()) << "setting the state is not a click";
    EXPECT_EQ(SendMessage(box, BM_GETSTATE, 0, 0) & BST_FOCUS, BST_FOCUS);
}

TEST_F(ControlTest, CheckAndStateMessages) {
    HWND push = Make("BUTTON", "OK", kPush, 20, 20, 80, 24, 1);
    HWND box = Make("BUTTON", "Box", kCheck, 20, 60, 80, 20, 2);
    struct Case {
        HWND button;
        WPARAM set;
        LRESULT check;
    };
    const Case cases[] = {
        {push, 1, 0},  // a push button has no check state
        {box, 1, 1},
        {box, 0, 0},
        {box, 2, 1},  // a two-state box takes "indeterminate" as checked
    };
    for (const Case& c : cases) {
        SendMessage(c.button, BM_SETCHECK, c.set, 0);
        EXPECT_EQ(SendMessage(c.button, BM_GETCHECK, 0, 0), c.check) << c.set;
    }
    SendMessage(push, BM_SETSTATE, 1, 0);
    EXPECT_TRUE(Pushed(push));
    SendMessage(push, BM_SETSTATE, 0, 0);
    EXPECT_FALSE(Pushed(push));
}

// The dialog manager moves the default between push buttons with BM_SETSTYLE.
TEST_F(ControlTest, SetStyleSwitchesTheDefaultButtonAndKeepsTheWindowStyles) {
    HWND b = Make("BUTTON", "OK", kPush, 20, 20, 80, 24, 1);
    EXPECT_EQ(SendMessage(b, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
    auto before = static_cast<DWORD>(GetWindowLong(b, GWL_STYLE));
    SendMessage(b, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    EXPECT_EQ(SendMessage(b, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLong(b, GWL_STYLE)),
              (before & ~0xFFFFul) | BS_DEFPUSHBUTTON);
    EXPECT_TRUE(GetWindowLong(b, GWL_STYLE) & WS_TABSTOP);
    EXPECT_TRUE(IsWindowVisible(b));
}

TEST_F(ControlTest, DialogCodesOfTheBasicControls) {
    struct Case {
        const char* cls;
        DWORD style;
        LRESULT code;
    };
    const Case cases[] = {
        {"BUTTON", BS_PUSHBUTTON, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
        {"BUTTON", BS_DEFPUSHBUTTON, DLGC_BUTTON | DLGC_DEFPUSHBUTTON},
        {"BUTTON", BS_AUTOCHECKBOX, DLGC_BUTTON},
        {"EDIT", ES_LEFT, DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS},
        {"EDIT", ES_AUTOHSCROLL | ES_OEMCONVERT, DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS},
        {"STATIC", SS_LEFT, DLGC_STATIC},
        {"static", SS_CENTER | SS_NOPREFIX, DLGC_STATIC},
    };
    for (const Case& c : cases) {
        HWND h = Make(c.cls, "x", WS_CHILD | WS_VISIBLE | c.style, 10, 10, 60, 20, 1);
        EXPECT_EQ(SendMessage(h, WM_GETDLGCODE, 0, 0), c.code) << c.cls << " " << c.style;
        DestroyWindow(h);
    }
}

TEST_F(ControlTest, FontsAndTextsOfTheBasicControls) {
    HFONT font = CreateFont(-11, 0, 0, 0, 700, 0, 0, 0, 0, 0, 0, 0, 0, "Helv");
    for (const char* cls : {"BUTTON", "EDIT", "STATIC"}) {
        HWND h = Make(cls, "before", WS_CHILD | WS_VISIBLE, 10, 10, 100, 20, 1);
        EXPECT_EQ(SendMessage(h, WM_GETFONT, 0, 0), 0) << cls << ": the system font";
        SendMessage(h, WM_SETFONT, HandleParam(font), TRUE);
        EXPECT_EQ(ResultHandle<HFONT>(SendMessage(h, WM_GETFONT, 0, 0)), font) << cls;
        SetWindowText(h, "after");
        EXPECT_EQ(drv::WindowText(h), "after") << cls;
        EXPECT_EQ(GetWindowTextLength(h), 5) << cls;
        Drain();  // painting with the font must not fail
        DestroyWindow(h);
    }
    DeleteObject(font);
}

}  // namespace

namespace controltest {
namespace {

// The control's pixels on the screen, row by row.
std::vector<uint32_t> PixelsOf(HWND control) {
    RECT r;
    GetWindowRect(control, &r);
    std::vector<uint32_t> pixels;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) pixels.push_back(platform::offscreen::ScreenPixel(x, y));
    return pixels;
}

}  // namespace

// The focus rectangle is dotted in XOR: drawn over the text it would cut the
// mnemonic's underline and the descenders. It lies clear of every pixel of
// the label.
TEST_F(ControlTest, TheFocusRectangleKeepsClearOfTheLabel) {
    HFONT font = CreateFont(-11, 0, 0, 0, 700, 0, 0, 0, 0, 0, 0, 0, 0, "Helv");
    struct Case { const char* name; DWORD style; int width, height; };
    const Case cases[] = {
        {"push button", BS_PUSHBUTTON, 60, 28},
        {"default push button", BS_DEFPUSHBUTTON, 60, 28},
        {"check box", BS_AUTOCHECKBOX, 140, 20},
        {"check box as tall as its text", BS_AUTOCHECKBOX, 140, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND button = Make("BUTTON", "&Yes, qjpg", WS_CHILD | WS_VISIBLE | WS_TABSTOP | c.style, 10, 10, c.width,
                           c.height, 1);
        SendMessage(button, WM_SETFONT, HandleParam(font), TRUE);
        Drain();
        const std::vector<uint32_t> plain = PixelsOf(button);
        SetFocus(button);
        Drain();
        const std::vector<uint32_t> focused = PixelsOf(button);
        ASSERT_EQ(plain.size(), focused.size());
        int dots = 0, onInk = 0;
        for (size_t i = 0; i < plain.size(); ++i) {
            if (plain[i] == focused[i]) continue;
            ++dots;
            if (plain[i] == 0x000000) ++onInk;
        }
        EXPECT_GT(dots, 20) << "the focus rectangle is drawn";
        EXPECT_EQ(onInk, 0) << "no dot falls on the label's ink";
        DestroyWindow(button);
    }
    DeleteObject(font);
}

}  // namespace controltest
