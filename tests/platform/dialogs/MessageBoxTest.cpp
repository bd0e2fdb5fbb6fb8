// MessageBox: caption, centring, the buttons each type names, the keys that
// choose them, word-wrapped text, the icons, and a picture of the stop box.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "DialogFixture.h"

namespace dialogtest {
namespace {

namespace drv = platform::offscreen;

constexpr uint32_t kRed = 0xFF0000;

// The message box: the top-level window owned by `owner` (the active one).
HWND TheBox() { return GetActiveWindow(); }

std::vector<std::string> ButtonTexts(HWND box) {
    std::vector<std::string> texts;
    for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        texts.push_back(drv::WindowText(c));
    return texts;
}

TEST_F(DialogTest, MessageBoxButtonsForEachType) {
    struct Case {
        UINT flags;
        std::vector<std::string> buttons;
    };
    const Case cases[] = {
        {MB_OK, {"OK"}},
        {MB_OKCANCEL, {"OK", "Cancel"}},
        {MB_ABORTRETRYIGNORE, {"&Abort", "&Retry", "&Ignore"}},
        {MB_YESNOCANCEL, {"&Yes", "&No", "Cancel"}},
        {MB_YESNO, {"&Yes", "&No"}},
        {MB_RETRYCANCEL, {"&Retry", "Cancel"}},
    };
    for (const Case& c : cases) {
        RunMessageBox(owner, "Text", "Title", c.flags, {[&] {
            EXPECT_EQ(ButtonTexts(TheBox()), c.buttons) << c.flags;
            EndDialog(TheBox(), IDOK);
            return true;
        }});
    }
}

TEST_F(DialogTest, MessageBoxKeys) {
    struct Case {
        const char* name;
        UINT flags;
        std::function<void()> keys;
        int result;  // 0: the box stays open
    };
    const Case cases[] = {
        {"Enter on OK", MB_OK, [] { drv::PressKey(VK_RETURN); }, IDOK},
        {"Escape in a box with only OK", MB_OK, [] { drv::PressKey(VK_ESCAPE); }, IDOK},
        {"Space presses the focused default", MB_OKCANCEL, [] { drv::PressKey(VK_SPACE); }, IDOK},
        {"Escape is Cancel", MB_OKCANCEL, [] { drv::PressKey(VK_ESCAPE); }, IDCANCEL},
        {"Alt+F4 is Cancel", MB_OKCANCEL, [] { drv::Chord({VK_MENU, VK_F4}); }, IDCANCEL},
        {"Tab then Enter", MB_OKCANCEL, [] { drv::PressKey(VK_TAB); drv::PressKey(VK_RETURN); },
         IDCANCEL},
        {"second button as default", MB_YESNO | MB_DEFBUTTON2, [] { drv::PressKey(VK_RETURN); },
         IDNO},
        {"mnemonic letter", MB_YESNO, [] { drv::Type("n"); }, IDNO},
        {"Alt+mnemonic", MB_ABORTRETRYIGNORE, [] { drv::Chord({VK_MENU, 'I'}); }, IDIGNORE},
        {"Escape without Cancel does nothing", MB_YESNO, [] { drv::PressKey(VK_ESCAPE); }, 0},
        {"Close without Cancel does nothing", MB_YESNO, [] { drv::Chord({VK_MENU, VK_F4}); }, 0},
    };
    for (const Case& c : cases) {
        const int result = RunMessageBox(owner, "Text", "Title", c.flags, {[&] {
            c.keys();
            return true;
        }, [&] {
            if (c.result == 0) {
                EXPECT_TRUE(IsWindow(TheBox()) && TheBox() != owner) << c.name;
                EndDialog(TheBox(), 77);
            }
            return true;
        }});
        EXPECT_EQ(result, c.result ? c.result : 77) << c.name;
        EXPECT_TRUE(IsWindowEnabled(owner)) << c.name;
        EXPECT_EQ(GetActiveWindow(), owner) << c.name;
    }
}

TEST_F(DialogTest, MessageBoxIsOwnedCentredAndCaptioned) {
    struct Case {
        const char* caption;
        const char* shown;
    };
    const Case cases[] = {{"Glyvant Error", "Glyvant Error"}, {nullptr, "Error"}, {"", "Error"}};
    for (const Case& c : cases) {
        RunMessageBox(owner, "Could not display font", c.caption, MB_ICONHAND | MB_OK, {[&] {
            HWND box = TheBox();
            EXPECT_EQ(drv::WindowText(box), c.shown);
            EXPECT_EQ(GetWindow(box, GW_OWNER), owner);
            EXPECT_FALSE(IsWindowEnabled(owner));
            RECT r;
            GetWindowRect(box, &r);
            EXPECT_LE(std::abs((r.left + r.right) / 2 - 320), 1);
            EXPECT_LE(std::abs((r.top + r.bottom) / 2 - 240), 1);
            EXPECT_EQ(GetFocus(), GetWindow(box, GW_CHILD));  // the OK button
            drv::PressKey(VK_RETURN);
            return true;
        }});
    }
}

TEST_F(DialogTest, LongTextWrapsWithinTheScreen) {
    const std::string word = "Directory not found C:\\FONTS\\OLD ";
    std::string longText;
    for (int i = 0; i < 12; ++i) longText += word;
    int shortHeight = 0, shortWidth = 0;
    RunMessageBox(owner, "Short", "T", MB_OK, {[&] {
        RECT r;
        GetWindowRect(TheBox(), &r);
        shortHeight = r.bottom - r.top;
        shortWidth = r.right - r.left;
        drv::PressKey(VK_RETURN);
        return true;
    }});
    RunMessageBox(owner, longText.c_str(), "T", MB_OK, {[&] {
        RECT r;
        GetWindowRect(TheBox(), &r);
        EXPECT_GT(r.bottom - r.top, shortHeight + 3 * 16);  // several lines
        EXPECT_GT(r.right - r.left, shortWidth);
        EXPECT_LT(r.right - r.left, 640 * 3 / 4);
        EXPECT_GE(r.left, 0);
        drv::PressKey(VK_RETURN);
        return true;
    }});
}

TEST_F(DialogTest, MessageBoxWithoutButtonsToMakeGivesZero) {
    // The box's window cannot be made.
    platform::InjectFault(platform::Fault::NextWindowCreation);
    EXPECT_EQ(MessageBox(owner, "x", "y", MB_OK), 0);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(GetWindow(owner, GW_HWNDNEXT), HWND(0));
}

// The stop sign: red with its white ring and "STOP"; the round signs their colour.
TEST_F(DialogTest, MessageBoxIconsAndPicture) {
    struct Case {
        UINT flags;
        uint32_t face;
        const char* picture;
    };
    const Case cases[] = {
        {MB_ICONHAND, kRed, "messagebox_stop.png"},
        {MB_ICONEXCLAMATION, 0xFFFF00, nullptr},
        {MB_ICONASTERISK, 0x0000FF, nullptr},
        {MB_ICONQUESTION, 0x008000, nullptr},
    };
    for (const Case& c : cases) {
        RunMessageBox(owner, "Directory not found C:\\FONTS\\OLD", "Directory", c.flags | MB_OK,
                      {[&] {
            HWND box = TheBox();
            POINT origin{0, 0};
            ClientToScreen(box, &origin);
            // The icon sits at the top left of the client area, 32 pixels square.
            int face = 0;
            for (int y = 0; y < 48; y += 3)
                for (int x = 0; x < 48; x += 3)
                    face += drv::ScreenPixel(origin.x + x, origin.y + y) == c.face;
            EXPECT_GT(face, 40) << c.flags;
            if (c.picture) Picture(c.picture);
            drv::PressKey(VK_RETURN);
            return true;
        }});
    }
}

}  // namespace
}  // namespace dialogtest
