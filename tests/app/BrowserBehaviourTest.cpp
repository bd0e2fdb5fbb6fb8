// Behaviours of the main window each guarded by one test that fails when it
// breaks: the focus comes back to the control that had it, a path field left
// without an edit takes nothing, the sample size comes from the settings,
// and Enter in the file list installs.
#include "tests/app/BrowserFixture.h"

#include <string>

#include "support/QevProfile.h"
#include "tests/helpers/TracedCalls.h"

namespace apptest {
namespace {

// Another top-level window takes the activation, then the main window gets it back.
TEST_F(BrowserTest, TheFocusComesBackToTheControlThatHadIt) {
    HWND other = 0, main = 0, target = 0;
    RunProgram({
        Keys({{VK_MENU, 'T'}}),
        WaitFor([] { return GetFocus() == Control(104); }),
        Check([&] {
            main = MainWindow();
            target = Control(104);
            other = CreateWindowEx(0, "BUTTON", "other", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 50, 50, 0, 0,
                                   GetProgramInstance(), nullptr);
            SetActiveWindow(other);
        }),
        WaitFor([&] { return GetActiveWindow() == other && GetFocus() != target; }),
        Check([&] { SetActiveWindow(main); }),
        WaitFor([&] { return GetFocus() == target; }),
        Check([&] { DestroyWindow(other); }),
        Quit(),
    });
    EXPECT_TRUE(boxes.empty());
}

TEST_F(BrowserTest, ASourceFieldLeftWithoutAnEditKeepsTheList) {
    std::string before, after;
    int selection = LB_ERR;
    RunProgram({
        Keys({{VK_MENU, 'F'}, {VK_HOME}}),
        WaitFor([] { return !Text(NameLine()).empty(); }),
        Check([&] { before = Text(NameLine()); }),
        Keys({{VK_MENU, 'S'}}),
        WaitFor([] { return GetFocus() == Control(101); }),
        Keys({{VK_MENU, 'F'}}),
        WaitFor([] { return GetFocus() == Control(109); }),
        Check([&] {
            after = Text(NameLine());
            selection = ListSelection();
        }),
        Quit(),
    });
    EXPECT_FALSE(before.empty());
    EXPECT_EQ(after, before) << "the list was filled again, dropping the preview";
    EXPECT_EQ(selection, 0);
}

TEST_F(BrowserTest, TheSampleIsDrawnInTheSizeTheSettingsGive) {
    Store("Size", "30");
    long height = 0;
    RunProgram({
        Keys({{VK_MENU, 'F'}, {VK_HOME}}),
        WaitFor([] { return !Text(NameLine()).empty(); }),
        Check([&] {
            for (const auto& e : testhelp::TracedCalls("CreateFont"))
                if (e.text == Text(NameLine()).substr(1)) height = e.args[0];
        }),
        Quit(),
    });
    EXPECT_EQ(height, -40) << "30 points at 96 pixels per inch";
}

TEST_F(BrowserTest, EnterInTheFileListInstallsTheSelectedFont) {
    RunProgram({
        Keys({{VK_MENU, 'F'}, {VK_HOME}}),
        WaitFor([] { return !Text(NameLine()).empty(); }),
        Keys({{VK_RETURN}}),
        WaitFor([] { return Text(InstalledLine()) == "installed"; }),
        Quit(),
    });
    char value[64] = "";
    GetProfileString("fonts", "DejaVu Sans (TrueType)", "", value, sizeof value);
    EXPECT_STRNE(value, "");
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
}  // namespace apptest
