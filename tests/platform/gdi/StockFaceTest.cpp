// The stock face names ("System", "Helv", "MS Sans Serif", "Tms Rmn",
// "MS Serif", "Courier") always give the stock faces, whatever fonts are
// added: the platform's own text (captions, message boxes, controls, dialogs)
// and a program's "Helv" controls never change. Other names that merely mean
// a stock face ("Arial") give an added font of that name.
#include <cstring>
#include <functional>
#include <vector>

#include "../dialogs/DialogFixture.h"
#include "FixtureFontMachine.h"

using gditest::FixtureFontTest;
using gditest::kBetaBoxes;
using gditest::Named;

namespace {

namespace drv = platform::offscreen;

// What a font of one name realizes: its face, metrics and "AAAA" drawn.
struct Realized {
    std::string face;
    TEXTMETRIC metrics;
    std::vector<uint32_t> pixels;
};

bool operator==(const TEXTMETRIC& a, const TEXTMETRIC& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class StockNameTest : public FixtureFontTest {
protected:
    Realized RealizedFor(const char* name) {
        std::fill(surface.pixels.begin(), surface.pixels.end(), gditest::kWhite);
        HFONT font = Use(name, -20);
        Realized r;
        char face[LF_FACESIZE] = {};
        GetTextFace(dc, sizeof face, face);
        r.face = face;
        r.metrics = Metrics();
        TextOut(dc, 2, 2, "AAAA", 4);
        r.pixels = surface.pixels;
        Drop(font);
        return r;
    }
    // Adds a box font whose full and family names are both `name`.
    void AddFontNamed(const char* name) {
        WriteFont("fonts/named.ttf", Named(name, name, 900));
        std::remove(C("tmp/named.fot").c_str());
        platform::ResetMachine();
        ASSERT_TRUE(CreateScalableFontResource(0, "C:\\TMP\\NAMED.FOT", "C:\\FONTS\\NAMED.TTF", ""));
        ASSERT_EQ(AddFontResource("C:\\TMP\\NAMED.FOT"), 1);
    }
};

TEST_F(StockNameTest, AnAddedFontNamedLikeAStockFaceDoesNotReplaceIt) {
    for (const char* name : {"System", "Helv", "MS Sans Serif", "Tms Rmn", "MS Serif", "Courier", "helv"}) {
        Realized before = RealizedFor(name);
        AddFontNamed(name);
        Realized after = RealizedFor(name);
        EXPECT_EQ(after.face, before.face) << name;
        EXPECT_TRUE(after.metrics == before.metrics) << name;
        EXPECT_TRUE(after.pixels == before.pixels) << name;
        EXPECT_TRUE(RemoveFontResource("C:\\TMP\\NAMED.FOT"));
    }
}

TEST_F(StockNameTest, OtherNamesOfAStockFaceGiveTheAddedFontOfThatName) {
    for (const char* name : {"Arial", "Times New Roman", "Courier New"}) {
        EXPECT_NE(BoxesWidth(name), kBetaBoxes) << name;
        AddFontNamed(name);
        EXPECT_EQ(FaceFor(name), name);
        EXPECT_EQ(BoxesWidth(name), kBetaBoxes) << name;
        EXPECT_TRUE(RemoveFontResource("C:\\TMP\\NAMED.FOT"));
    }
}

// The platform's own windows on the offscreen screen, before and after a font
// named "System" (family "Helv") is added.
class PlatformTextTest : public dialogtest::DialogTest {
protected:
    testhelp::TempMachine machine;
    HFONT controlFont = 0;

    void SetUp() override {
        testhelp::MakeDirs(machine.SystemDrive() + "/fonts");
        testhelp::WriteHostFile(machine.SystemDrive() + "/fonts/system.ttf",
                                gditest::BuildDrawableFont(Named("System", "Helv", 900)).AsString());
        platform::ResetMachine();
        DialogTest::SetUp();
        ShowWindow(owner, SW_HIDE);
        // The program's own controls: 8-point bold "Helv", as its main window asks.
        controlFont = CreateFont(-10, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, "Helv");
    }
    void TearDown() override {
        DialogTest::TearDown();
        DeleteObject(controlFont);
    }

    // A frame with the program's kinds of controls in its "Helv" font.
    HWND Frame() {
        HWND frame = Top("Glyvant", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 30, 520, 400);
        const struct {
            const char* cls;
            const char* text;
            DWORD style;
        } controls[] = {
            {"BUTTON", "&Install", BS_PUSHBUTTON},
            {"BUTTON", "Copy font", BS_AUTOCHECKBOX},
            {"STATIC", "Font files:", SS_LEFT},
            {"EDIT", "C:\\FONTS", WS_BORDER},
        };
        int y = 10;
        for (const auto& c : controls) {
            HWND control = CreateWindow(c.cls, c.text, WS_CHILD | WS_VISIBLE | c.style, 10, y, 120, 24,
                                        frame, 0, 0, nullptr);
            SendMessage(control, WM_SETFONT, HandleParam(controlFont), TRUE);
            y += 30;
        }
        usertest::Drain();
        return frame;
    }
    static std::vector<uint32_t> Screen() {
        std::vector<uint32_t> pixels;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) pixels.push_back(drv::ScreenPixel(x, y));
        return pixels;
    }
    // The screen with the frame, with a message box over it, and with the
    // test dialog over it.
    std::vector<std::vector<uint32_t>> Screens() {
        HWND frame = Frame();
        std::vector<std::vector<uint32_t>> screens{Screen()};
        RunMessageBox(frame, "Could not display font", "Glyvant", MB_ICONHAND | MB_OKCANCEL, {[&] {
            screens.push_back(Screen());
            EndDialog(GetActiveWindow(), IDOK);
            return true;
        }});
        RunDialog("TESTDLG", frame, {[&] {
            screens.push_back(Screen());
            EndDialog(dialog, IDOK);
            return true;
        }});
        DestroyWindow(frame);
        usertest::Drain();
        return screens;
    }
};

TEST_F(PlatformTextTest, CaptionsMessageBoxesDialogsAndControlsKeepTheStockFaces) {
    std::vector<std::vector<uint32_t>> before = Screens();
    ASSERT_TRUE(CreateScalableFontResource(0, "C:\\FONTS\\SYSTEM.FOT", "C:\\FONTS\\SYSTEM.TTF", ""));
    ASSERT_EQ(AddFontResource("C:\\FONTS\\SYSTEM.FOT"), 1);
    std::vector<std::vector<uint32_t>> after = Screens();
    ASSERT_EQ(after.size(), before.size());
    const char* what[] = {"frame and controls", "message box", "dialog"};
    for (size_t i = 0; i < before.size(); ++i) EXPECT_TRUE(after[i] == before[i]) << what[i];
}

}  // namespace
