// What Glyvant looks like in each of its states, run through its entry on the
// offscreen host and driven by keys: the first start, a preview, the "Font
// already installed" box, the directory dialog, the help window and the
// system menu. Each screen is compared, byte for byte, with a reference
// picture a person has looked at (tests/app/reference/); see
// tests/helpers/ReferencePicture.h.
//
// The preview's screen, scaled 2x with nearest neighbour, is also the
// README's screenshot, docs/main-window.png, and is compared with it. Both
// are made again with
//     GLYVANT_UPDATE_PICTURES=1 build/bin/test_app --gtest_filter='Screens/*'
#include "tests/app/BrowserFixture.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "gdi/PngWriter.h"
#include "gdi/Surface.h"
#include "tests/helpers/ReferencePicture.h"
#include "tests/helpers/ScreenPainted.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int);

namespace apptest {
namespace {

namespace drv = platform::offscreen;

constexpr int kScreenWidth = 640, kScreenHeight = 480;

std::string ClassOf(HWND window) {
    char name[64] = "";
    GetClassName(window, name, sizeof name);
    return name;
}

// The open pop-up menu, 0 when none is.
HWND OpenMenu() {
    for (HWND w = GetTopWindow(0); w != 0; w = GetWindow(w, GW_HWNDNEXT))
        if (IsWindowVisible(w) && ClassOf(w) == "#32768") return w;
    return 0;
}

HWND Active() { return GetActiveWindow(); }
bool MainIsActive() { return Active() != 0 && Active() == MainWindow(); }
bool Started() { return MainWindow() != 0 && !ListEntries().empty(); }

std::vector<Step> Preview() {
    return {WaitFor(Started), Keys({{VK_MENU, 'F'}, {VK_HOME}}),
            WaitFor([] { return !Text(NameLine()).empty() && InkInSamplePane() > 50; })};
}

std::vector<Step> Join(std::vector<Step> a, const std::vector<Step>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct ScreenCase {
    const char* name;  // of the picture, without ".png"
    std::vector<Step> (*reach)();
    std::vector<Step> (*leave)();  // back to the main window, active
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

const ScreenCase kScreens[] = {
    {"first-start", [] { return std::vector<Step>{WaitFor(Started)}; },
     [] { return std::vector<Step>{}; }},
    {"preview", Preview, [] { return std::vector<Step>{}; }},
    {"already-installed",
     [] {
         return Join(Preview(), {Keys({{VK_MENU, 'I'}}),
                                 WaitFor([] { return Text(InstalledLine()) == "installed"; }),
                                 Keys({{VK_MENU, 'I'}}),
                                 WaitFor([] { return GetWindow(Active(), GW_OWNER) == MainWindow() &&
                                                     drv::WindowText(Active()) == "Glyvant Error"; })});
     },
     [] { return std::vector<Step>{Keys({{VK_RETURN}}), WaitFor(MainIsActive)}; }},
    {"directory-dialog",
     [] {
         return std::vector<Step>{WaitFor(Started), Keys({{VK_MENU, 'S'}, {VK_TAB}, {VK_RETURN}}),
                                  WaitFor([] { return drv::WindowText(Active()) == "Source path:"; })};
     },
     [] { return std::vector<Step>{Keys({{VK_ESCAPE}}), WaitFor(MainIsActive)}; }},
    {"help-window",
     [] {
         return std::vector<Step>{WaitFor(Started), Keys({{VK_F1}}),
                                  WaitFor([] { return Active() != 0 && MainWindow() == 0; })};
     },
     [] { return std::vector<Step>{Keys({{VK_MENU, VK_F4}}), WaitFor(MainIsActive)}; }},
    {"system-menu",
     [] {
         return std::vector<Step>{WaitFor(Started), Keys({{VK_MENU, VK_SPACE}}),
                                  WaitFor([] { return OpenMenu() != 0; })};
     },
     // Esc closes the menu back to the highlighted box; a second Esc leaves menu mode.
     [] { return std::vector<Step>{Keys({{VK_ESCAPE}}), WaitFor([] { return OpenMenu() == 0; }), Keys({{VK_ESCAPE}})}; }},
};

// The screen scaled 2x, each pixel a 2 x 2 block.
platform::gdi::Surface Doubled() {
    platform::gdi::Surface doubled(2 * kScreenWidth, 2 * kScreenHeight, 0);
    for (int y = 0; y < doubled.height; ++y)
        for (int x = 0; x < doubled.width; ++x) doubled.Row(y)[x] = drv::ScreenPixel(x / 2, y / 2);
    return doubled;
}

// docs/main-window.png of the source tree this file is in.
std::string ReadmeScreenshot() {
    return (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "docs" / "main-window.png")
        .string();
}

class ScreenPicturesTest : public BrowserTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    // Runs the program's entry with the steps in its loop, which end by
    // quitting it; message boxes are left to the steps.
    void Run(const std::vector<Step>& steps) {
        drv::Install(steps, 20000);
        static char commandLine[] = "";
        EXPECT_EQ(WinMain(GetProgramInstance(), 0, commandLine, 1), 0);
        EXPECT_TRUE(drv::StepsDone()) << "the program's steps did not finish";
        EXPECT_FALSE(drv::TimedOut());
        EXPECT_EQ(MainWindow(), HWND(0)) << "the program ended with its window open";
    }
};

TEST_P(ScreenPicturesTest, LooksLikeItsReference) {
    const ScreenCase& c = GetParam();
    const std::string fileName = std::string(c.name) + ".png";  // in the working directory (the build's)
    bool pictured = false;
    std::vector<Step> steps = c.reach();
    steps.push_back(WaitFor(ScreenPainted));
    steps.push_back(Check([&] {
        pictured = drv::WritePng(fileName);
        if (std::strcmp(c.name, "preview") == 0) {
            ASSERT_TRUE(platform::gdi::WritePng(Doubled(), "main-window.png"));
            testhelp::ExpectLikeReference("main-window.png", ReadmeScreenshot());
        }
    }));
    steps = Join(steps, c.leave());
    steps.push_back(Quit());
    Run(steps);
    ASSERT_TRUE(pictured) << "the screen was not written";
    testhelp::ExpectLikeReference(fileName, testhelp::ReferenceDirBeside(__FILE__) + fileName);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenPicturesTest, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                             std::string name;
                             bool upper = true;
                             for (const char* p = info.param.name; *p; ++p) {
                                 if (*p == '-') {
                                     upper = true;
                                     continue;
                                 }
                                 name += upper ? static_cast<char>(*p - 'a' + 'A') : *p;
                                 upper = false;
                             }
                             return name;
                         });

}  // namespace
}  // namespace apptest
