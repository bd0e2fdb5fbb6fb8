// Glyvant run through its entry on the offscreen host, driven by the keys a
// user presses: the first start, previewing, installing, typed paths, a file
// that is not a font, and the settings kept between runs.
#include "tests/app/BrowserFixture.h"

#include <cstdio>
#include <string>

#include "support/QevProfile.h"

namespace apptest {
namespace {

using testhelp::HostExists;

// The main window's client area in pixels: 191 x 185 dialog units.
SIZE ClientSize() {
    LONG units = GetDialogBaseUnits();
    SIZE size;
    size.cx = static_cast<int16_t>(191 * LOWORD(units) / 4);
    size.cy = static_cast<int16_t>(185 * HIWORD(units) / 8);
    return size;
}

std::string SystemDirectory() {
    char dir[256];
    GetSystemDirectory(dir, sizeof dir);
    return dir;
}

std::string FontsValue(const std::string& name) {
    char value[256] = "";
    GetProfileString("fonts", (name + " (TrueType)").c_str(), "", value, sizeof value);
    return value;
}

// Alt+F, Home: the first file of the list is selected and shown.
std::vector<Step> SelectFirst() {
    return {Keys({{VK_MENU, 'F'}, {VK_HOME}}), WaitFor([] { return !Text(NameLine()).empty(); })};
}

TEST_F(BrowserTest, FirstStartShowsTheDefaults) {
    RunProgram({
        WaitFor([] { return MainWindow() != 0 && !ListEntries().empty(); }),
        Check([&] {
            HWND main = MainWindow();
            RECT frame, client;
            GetWindowRect(main, &frame);
            GetClientRect(main, &client);
            EXPECT_EQ(frame.left, 32);
            EXPECT_EQ(frame.top, 32);
            SIZE size = ClientSize();
            EXPECT_EQ(client.right - client.left, size.cx);
            EXPECT_EQ(client.bottom - client.top, size.cy);
            EXPECT_TRUE(CopyChecked());
            EXPECT_EQ(Text(Control(101)), "c:\\fonts");
            EXPECT_EQ(Text(Control(104)), Lower(SystemDirectory()));
            EXPECT_EQ(ListEntries().size(), 2u);
            EXPECT_EQ(ListSelection(), LB_ERR);
            EXPECT_EQ(Text(NameLine()), "");
            EXPECT_EQ(Text(InstalledLine()), "");
            EXPECT_EQ(InkInSamplePane(), 0) << "the sample pane is blank";
            EXPECT_EQ(GetFocus(), Control(101));
            EXPECT_TRUE(platform::offscreen::WritePng(machine.Host("first.png")));
        }),
        Quit(),
    });
    EXPECT_TRUE(boxes.empty());
}

TEST_F(BrowserTest, SelectingAFilePreviewsItAndTheNextReplacesThePreview) {
    std::vector<std::string> firstPreview, secondPreview;
    std::string firstName;
    std::vector<Step> steps = SelectFirst();
    steps.push_back(Check([&] {
        firstName = Text(NameLine());
        EXPECT_EQ(firstName, " DejaVu Sans");
        EXPECT_EQ(Text(InstalledLine()), "");
        EXPECT_GT(InkInSamplePane(), 50) << "the sample is painted";
        firstPreview = FotFiles(machine.SystemDrive() + "/temp");
        EXPECT_TRUE(platform::offscreen::WritePng(machine.Host("sample.png")));
    }));
    steps.push_back(Keys({{VK_DOWN}}));
    steps.push_back(WaitFor([&] { return Text(NameLine()) != firstName; }));
    steps.push_back(Check([&] {
        EXPECT_EQ(Text(NameLine()), " Liberation Serif");
        secondPreview = FotFiles(machine.SystemDrive() + "/temp");
    }));
    steps.push_back(Quit());
    RunProgram(steps);
    ASSERT_EQ(firstPreview.size(), 1u);
    ASSERT_EQ(secondPreview.size(), 1u);
    EXPECT_NE(firstPreview[0], secondPreview[0]);
    EXPECT_FALSE(HostExists(firstPreview[0])) << "the first preview is gone";
    EXPECT_TRUE(FotFiles(machine.SystemDrive() + "/temp").empty()) << "released at exit";
    EXPECT_TRUE(boxes.empty());
}

TEST_F(BrowserTest, InstallCopiesRegistersAndRefusesASecondTime) {
    std::vector<Step> steps = SelectFirst();
    steps.push_back(Keys({{VK_MENU, 'I'}}));
    steps.push_back(WaitFor([] { return Text(InstalledLine()) == "installed"; }));
    steps.push_back(Check([] {
        EXPECT_EQ(Text(NameLine()), " DejaVu Sans");
        EXPECT_GT(InkInSamplePane(), 50);
    }));
    steps.push_back(Keys({{VK_MENU, 'I'}}));
    steps.push_back(WaitFor([&] { return !boxes.empty(); }));
    steps.push_back(Quit());
    RunProgram(steps);

    std::string value = FontsValue("DejaVu Sans");
    ASSERT_FALSE(value.empty());
    EXPECT_EQ(value.find('\\'), std::string::npos) << "bare name in the system directory";
    EXPECT_EQ(value.substr(value.size() - 4), ".FOT");
    std::string system = machine.SystemDrive() + "/windows/system/";
    EXPECT_TRUE(HostExists(system + Lower(value)));
    EXPECT_TRUE(HostExists(system + Lower(value.substr(0, value.size() - 4)) + ".ttf"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Glyvant Error");
    EXPECT_EQ(boxes[0].text, "Font already installed");
}

TEST_F(BrowserTest, TypedTargetWithoutCopyRegistersTheWholeUpperCasePath) {
    testhelp::MakeDirs(machine.SystemDrive() + "/inst");
    std::vector<Step> steps = {
        Keys({{VK_MENU, 'T'}}),
        WaitFor([] { return GetFocus() == Control(104); }),
        TypeText("c:\\inst"),
        WaitFor([] { return Text(Control(104)) == "c:\\inst"; }),
        Keys({{VK_TAB}, {VK_MENU, 'C'}}),
        WaitFor([] { return !CopyChecked(); }),
    };
    for (const Step& step : SelectFirst()) steps.push_back(step);
    steps.push_back(Keys({{VK_MENU, 'I'}}));
    steps.push_back(WaitFor([] { return Text(InstalledLine()) == "installed"; }));
    steps.push_back(Quit());
    RunProgram(steps);

    std::string value = FontsValue("DejaVu Sans");
    EXPECT_EQ(value.rfind("C:\\INST\\", 0), 0u) << value;
    EXPECT_EQ(value.substr(value.size() - 4), ".FOT");
    EXPECT_EQ(FotFiles(machine.SystemDrive() + "/inst").size(), 1u);
    EXPECT_TRUE(HostExists(FontsDir() + "/DejaVuSans.ttf"));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(BrowserTest, AFileThatIsNotAFontCannotBeDisplayed) {
    // The only file of the list, so Home selects it.
    std::remove((FontsDir() + "/DejaVuSans.ttf").c_str());
    std::remove((FontsDir() + "/LiberationSerif-Regular.ttf").c_str());
    testhelp::WriteHostFile(FontsDir() + "/notafont.ttf", std::string(64, 'x'));
    RunProgram({
        Keys({{VK_MENU, 'F'}, {VK_HOME}}),
        WaitFor([&] { return !boxes.empty(); }),
        Check([] {
            EXPECT_EQ(ListSelection(), 0);
            EXPECT_EQ(Text(NameLine()), "");
            EXPECT_EQ(InkInSamplePane(), 0);
        }),
        Quit(),
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Glyvant Error");
    EXPECT_EQ(boxes[0].text, "Could not display font");
}

// Keys and where they leave the focus, pressed in turn from the start.
struct FocusCase {
    std::vector<std::vector<int>> keys;
    int focusId;  // command id of the control that must have the focus
};

TEST_F(BrowserTest, EnterWalksTheFormAndTheAltKeysJumpToTheirFields) {
    const FocusCase cases[] = {
        {{{VK_RETURN}}, 104},               // source path -> target path
        {{{VK_RETURN}}, 107},               // target path -> copy box
        {{{VK_RETURN}}, 109},               // copy box -> file list
        {{{VK_SHIFT, VK_TAB}}, 107},        // back to the copy box
        {{{VK_MENU, 'S'}}, 101},
        {{{VK_SHIFT, VK_TAB}}, 115},        // round to Quit
        {{{VK_TAB}}, 101},                  // and back
        {{{VK_MENU, 'C'}}, 101},            // toggles without moving
        {{{VK_MENU, 'F'}}, 109},
        {{{VK_RETURN}}, 109},               // Enter in the list installs: nothing selected
        {{{VK_MENU, 'T'}}, 104},
    };
    std::vector<Step> steps = {WaitFor([] { return GetFocus() == Control(101); })};
    for (const FocusCase& c : cases) {
        steps.push_back(Keys(c.keys));
        steps.push_back(WaitFor([&c] { return GetFocus() == Control(c.focusId); }));
    }
    steps.push_back(Check([] {
        EXPECT_FALSE(CopyChecked()) << "Alt+C toggled the box";
        EXPECT_EQ(ListSelection(), LB_ERR) << "Enter in the list with nothing selected";
    }));
    steps.push_back(Quit());
    RunProgram(steps);
    EXPECT_TRUE(boxes.empty());
}


TEST_F(BrowserTest, SettingsAreWrittenAtCloseAndReadAtTheNextStart) {
    testhelp::MakeDirs(machine.SystemDrive() + "/inst");
    RunProgram({
        Keys({{VK_MENU, 'T'}}),
        WaitFor([] { return GetFocus() == Control(104); }),
        TypeText("C:\\INST"),
        Keys({{VK_TAB}, {VK_MENU, 'C'}}),
        WaitFor([] { return !CopyChecked(); }),
        Check([] { MoveWindow(MainWindow(), 40, 50, 400, 420, TRUE); }),
        Quit(),
    });
    EXPECT_EQ(Stored("X"), "40");
    EXPECT_EQ(Stored("Y"), "50");
    EXPECT_EQ(Stored("Source"), "c:\\fonts");
    EXPECT_EQ(Stored("Target"), "c:\\inst") << "in normal form, as it was shown";
    EXPECT_EQ(Stored("Copy"), "0");
    EXPECT_EQ(Stored("Text"), "The quick brown fox jumped over the lazy dog.");
    EXPECT_EQ(Stored("Size"), "16");

    Store("Text", "Hello");
    RunProgram({
        WaitFor([] { return MainWindow() != 0; }),
        Check([] {
            RECT frame;
            GetWindowRect(MainWindow(), &frame);
            EXPECT_EQ(frame.left, 40);
            EXPECT_EQ(frame.top, 50);
            EXPECT_EQ(Text(Control(104)), "c:\\inst") << "read in lower case";
            EXPECT_FALSE(CopyChecked());
        }),
        Quit(),
    });
    EXPECT_EQ(Stored("Text"), "Hello");
}

}  // namespace
}  // namespace apptest
