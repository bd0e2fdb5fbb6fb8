// WinHelp on the offscreen host: the help window opens on the first topic,
// follows links by key and mouse, goes back, scrolls, is reused by a second
// HELP_INDEX and closed by HELP_QUIT; a missing file brings a message box.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "../user/UserFixture.h"
#include "res/ResourceLookup.h"
#include "tests/helpers/TempMachine.h"
#include "tests/helpers/TracedCalls.h"

namespace {

namespace drv = platform::offscreen;

constexpr char kHelpFile[] = "C:\\HELP\\TEST.HLP";
constexpr uint32_t kGreen = 0x008000;

// Where pictures go; read before any fixture clears the GLYVANT_ variables.
const std::string kPictures = [] {
    const char* dir = std::getenv("GLYVANT_TEST_PICTURES");
    return std::string(dir ? dir : "");
}();

void Picture(const char* name) {
    if (!kPictures.empty()) drv::WritePng(kPictures + "/" + name);
}

std::string ShippedHelpFile() {
    const std::string here = __FILE__;
    return testhelp::ReadHostFile(here.substr(0, here.rfind("/tests/")) + "/resources/glyvant.hlp");
}

// Three topics: the index links to the other two; "long" scrolls.
std::string SampleHelp() {
    std::string text =
        "@title Test Help\n"
        "@topic index Contents\n"
        "Welcome. Read about [[keys|the keys]] or [[long]].\n"
        "@topic keys Keys\n"
        "Back to [[index|the contents]].\n"
        "@topic long A Long Topic\n";
    for (int i = 1; i <= 60; ++i) text += "Paragraph " + std::to_string(i) + " of the long topic.\n\n";
    return text;
}

class HelpTest : public usertest::UserTest {
protected:
    void SetUp() override {
        UserTest::SetUp();
        testhelp::WriteHostFile(machine.SystemDrive() + "/help/test.hlp", SampleHelp());
        owner = Top("Owner");
    }
    void TearDown() override {
        WinHelp(owner, kHelpFile, HELP_QUIT, 0);
        UserTest::TearDown();
    }

    // Runs the steps in a message loop; fails the test when they time out.
    void Steps(std::vector<drv::Step> steps) {
        EXPECT_TRUE(drv::Run(std::move(steps), 5000)) << "steps timed out";
    }
    // Keys pressed one after the other, each handled before the next.
    void Keys(std::initializer_list<int> keys) {
        std::vector<drv::Step> steps;
        for (int k : keys) steps.push_back([k] { drv::PressKey(k); return true; });
        steps.push_back([] { return true; });
        Steps(steps);
    }
    void Open() {
        ASSERT_TRUE(WinHelp(owner, kHelpFile, HELP_INDEX, 0));
        usertest::Drain();
    }
    static HWND Frame() {
        HWND w = GetActiveWindow();
        char name[32] = "";
        GetClassName(w, name, sizeof name);
        return std::string(name) == "HelpFrame" ? w : 0;
    }
    static HWND View() { return GetDlgItem(Frame(), 100); }
    // The title of the topic on show (the view's text).
    static std::string Topic() { return drv::WindowText(View()); }
    // The first green pixel near the top of the topic area (where the
    // fixtures' first links are), in screen coordinates; every pixel read
    // composes the screen, so the search is kept small.
    static POINT FirstLink() {
        RECT r;
        GetWindowRect(View(), &r);
        for (int y = r.top; y < r.top + 90; ++y)
            for (int x = r.left; x < r.right - 20; ++x)  // every pixel: a bitmap face's stems are one wide
                if (drv::ScreenPixel(x, y) == kGreen) return {static_cast<int16_t>(x), static_cast<int16_t>(y)};
        return {-1, -1};
    }
    void ClickAt(POINT p) {
        Steps({[p] { drv::Click(p.x + 2, p.y + 2); return true; }, [] { return true; }});
    }

    testhelp::TempMachine machine;
    HWND owner = 0;
};

TEST_F(HelpTest, IndexOpensTheFirstTopicTitledByTheFile) {
    Open();
    ASSERT_NE(Frame(), HWND(0));
    EXPECT_EQ(drv::WindowText(Frame()), "Test Help");
    EXPECT_EQ(Topic(), "Contents");
    EXPECT_TRUE(IsWindowVisible(Frame()));
    EXPECT_EQ(GetFocus(), View());
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(Frame(), 2))) << "Back with no history";
    EXPECT_NE(FirstLink().x, -1) << "links are drawn green";
}

// The shipped file, found under its DOS name beside a program, with the
// first link chosen by Tab: look at the picture.
TEST_F(HelpTest, ShippedHelpFileOpensOnItsContents) {
    const std::string text = ShippedHelpFile();
    ASSERT_FALSE(text.empty());
    testhelp::WriteHostFile(machine.SystemDrive() + "/glyvant/glyvant.hlp", text);
    ASSERT_TRUE(WinHelp(owner, "C:\\GLYVANT\\GLYVANT.HLP", HELP_INDEX, 0));
    EXPECT_EQ(drv::WindowText(Frame()), "Glyvant Help");
    EXPECT_EQ(Topic(), "Glyvant Help Contents");
    Keys({VK_TAB});
    Picture("help-window.png");
    Keys({VK_TAB, VK_RETURN});
    EXPECT_EQ(Topic(), "The main window");
    Picture("help-topic.png");
}

TEST_F(HelpTest, FileWithoutTitleIsCalledHelp) {
    testhelp::WriteHostFile(machine.SystemDrive() + "/help/test.hlp", "@topic a First\ntext\n");
    Open();
    EXPECT_EQ(drv::WindowText(Frame()), "Help");
    EXPECT_EQ(Topic(), "First");
}

TEST_F(HelpTest, KeyboardFollowsLinksAndGoesBack) {
    struct Case {
        const char* name;
        std::initializer_list<int> keys;
        const char* topic;
    };
    const Case cases[] = {
        {"Enter with no link chosen stays", {VK_RETURN}, "Contents"},
        {"Tab, Enter follows the first link", {VK_TAB, VK_RETURN}, "Keys"},
        {"Tab twice takes the second", {VK_TAB, VK_TAB, VK_RETURN}, "A Long Topic"},
        {"Tab wraps round", {VK_TAB, VK_TAB, VK_TAB, VK_RETURN}, "Keys"},
        {"Backspace goes back", {VK_TAB, VK_RETURN, VK_BACK}, "Contents"},
        {"a link back, then Backspace twice", {VK_TAB, VK_RETURN, VK_TAB, VK_RETURN, VK_BACK, VK_BACK},
         "Contents"},
    };
    for (const Case& c : cases) {
        Open();
        Keys(c.keys);
        EXPECT_EQ(Topic(), c.topic) << c.name;
    }
}

// The bar's buttons are labelled as the system's other buttons are: in the
// 8-point bold Helv of its dialogs, not in the System font left by default.
TEST_F(HelpTest, ButtonLabelsAreInTheDialogsBoldFace) {
    platform::TraceStart();
    Open();
    for (int id : {1, 2}) {
        SCOPED_TRACE(id);
        const HFONT font = ResultHandle<HFONT>(SendMessage(GetDlgItem(Frame(), id), WM_GETFONT, 0, 0));
        ASSERT_NE(font, HFONT(0)) << "a font of its own";
        bool made = false;
        for (const auto& entry : platform::Trace())
            if (entry.call == "CreateFont" && entry.result == HandleValue(font)) {
                made = true;
                EXPECT_EQ(entry.text, "Helv");
                EXPECT_EQ(entry.args[0], -11) << "8 points at 96 pixels per inch";
                EXPECT_EQ(entry.args[4], FW_BOLD);
            }
        EXPECT_TRUE(made);
    }
    platform::TraceStop();
}

TEST_F(HelpTest, MouseFollowsLinksAndButtonsGoBackAndToContents) {
    Open();
    ClickAt(FirstLink());
    EXPECT_EQ(Topic(), "Keys");
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(Frame(), 2)));
    Keys({});  // paint
    ClickAt(FirstLink());
    EXPECT_EQ(Topic(), "Contents");

    RECT back;
    GetWindowRect(GetDlgItem(Frame(), 2), &back);
    ClickAt({static_cast<int16_t>(back.left + 10), static_cast<int16_t>(back.top + 5)});
    EXPECT_EQ(Topic(), "Keys");
    EXPECT_EQ(GetFocus(), View()) << "keys go to the topic after a button";

    Steps({[] { drv::Chord({VK_MENU, 'C'}); return true; }, [] { return true; }});
    EXPECT_EQ(Topic(), "Contents");
}

TEST_F(HelpTest, LongTopicScrollsByKeyAndBackRestoresThePlace) {
    Open();
    Keys({VK_TAB, VK_TAB, VK_RETURN});
    ASSERT_EQ(Topic(), "A Long Topic");
    int lo = 0, hi = 0;
    GetScrollRange(View(), SB_VERT, &lo, &hi);
    ASSERT_GT(hi, 0);
    EXPECT_EQ(GetScrollPos(View(), SB_VERT), 0);
    Keys({VK_DOWN});
    const int line = GetScrollPos(View(), SB_VERT);
    EXPECT_GT(line, 0);
    Keys({VK_NEXT});
    EXPECT_GT(GetScrollPos(View(), SB_VERT), 2 * line) << "a page is more than a line";
    Keys({VK_END});
    EXPECT_EQ(GetScrollPos(View(), SB_VERT), hi);
    Keys({VK_DOWN});
    EXPECT_EQ(GetScrollPos(View(), SB_VERT), hi) << "stops at the end";
    Keys({VK_HOME, VK_UP});
    EXPECT_EQ(GetScrollPos(View(), SB_VERT), 0);

    Keys({VK_END, VK_HOME, VK_NEXT});
    const int place = GetScrollPos(View(), SB_VERT);
    Steps({[] { drv::Chord({VK_MENU, 'C'}); return true; }, [] { return true; }});
    Keys({VK_BACK});
    EXPECT_EQ(Topic(), "A Long Topic");
    EXPECT_EQ(GetScrollPos(View(), SB_VERT), place);
}

TEST_F(HelpTest, SecondIndexReusesTheWindowOnTheFirstTopic) {
    Open();
    HWND first = Frame();
    Keys({VK_TAB, VK_RETURN});
    SetActiveWindow(owner);
    Open();
    EXPECT_EQ(Frame(), first) << "brought to the front, not made again";
    EXPECT_EQ(Topic(), "Contents");
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(first, 2))) << "the history starts again";
}

TEST_F(HelpTest, QuitAndAltF4CloseTheWindow) {
    Open();
    HWND frame = Frame();
    EXPECT_TRUE(WinHelp(owner, kHelpFile, HELP_QUIT, 0));
    EXPECT_FALSE(IsWindow(frame));
    EXPECT_TRUE(WinHelp(owner, kHelpFile, HELP_QUIT, 0)) << "nothing to close is fine";

    Open();
    frame = Frame();
    Steps({[] { drv::Chord({VK_MENU, VK_F4}); return true; }, [] { return true; }});
    EXPECT_FALSE(IsWindow(frame));
    EXPECT_TRUE(IsWindow(owner));
}

TEST_F(HelpTest, ContextNumberChoosesTheTopicWithThatId) {
    testhelp::WriteHostFile(machine.SystemDrive() + "/help/test.hlp",
                            "@topic index Index\nx\n@topic 42 Answer\ny\n");
    EXPECT_TRUE(WinHelp(owner, kHelpFile, HELP_CONTEXT, 42));
    EXPECT_EQ(Topic(), "Answer");
    EXPECT_TRUE(WinHelp(owner, kHelpFile, HELP_CONTEXT, 7));
    EXPECT_EQ(Topic(), "Index") << "an unknown number shows the first topic";
}

TEST_F(HelpTest, ContextNumberChoosesTheTopicThatDeclaresIt) {
    testhelp::WriteHostFile(machine.SystemDrive() + "/help/test.hlp",
                            "@topic index Index\nx\n@topic folders Folders\n@context 20\ny\n"
                            "@topic 20 Twenty\nz\n@topic other Other\n@context 20\n");
    EXPECT_TRUE(WinHelp(owner, kHelpFile, HELP_CONTEXT, 20));
    EXPECT_EQ(Topic(), "Folders") << "a declared context comes before an id of that number";
}

// The texts of the help engine's message boxes, from the trace.
std::vector<std::string> HelpMessages() { return testhelp::TracedTexts("HelpMessage"); }

TEST_F(HelpTest, UnreadableFileBringsTheEnginesMessageAndFalse) {
    testhelp::MakeDirs(machine.SystemDrive() + "/help/adir.hlp");
    struct Case {
        const char* file;
        std::string message;
    };
    const Case cases[] = {
        {"C:\\HELP\\MISSING.HLP", "Cannot open help file C:\\HELP\\MISSING.HLP."},
        {"C:\\HELP\\ADIR.HLP", "Cannot open help file C:\\HELP\\ADIR.HLP."},
        {"Q:\\NODRIVE.HLP", "Cannot open help file Q:\\NODRIVE.HLP."},
        {"", "No help file was named."},
    };
    for (const Case& c : cases) {
        BOOL result = TRUE;
        std::string caption;
        platform::TraceStart();
        Steps({[&] {
                   result = WinHelp(owner, c.file, HELP_INDEX, 0);
                   return true;
               },
               [&] {
                   caption = drv::WindowText(GetActiveWindow());
                   drv::PressKey(VK_RETURN);
                   return true;
               }});
        EXPECT_FALSE(result) << c.file;
        EXPECT_EQ(caption, "Help") << c.file;
        EXPECT_EQ(HelpMessages(), std::vector<std::string>{c.message}) << c.file;
        EXPECT_EQ(Frame(), HWND(0)) << "no help window for " << c.file;
    }
}

TEST_F(HelpTest, DamagedFileShowsWhatItCanAndTracesTheProblems) {
    testhelp::WriteHostFile(machine.SystemDrive() + "/help/test.hlp",
                            "@topic a Damaged\nsee [[gone|this]]\x01\n");
    Open();
    EXPECT_EQ(Topic(), "Damaged");
    EXPECT_EQ(platform::TraceCount("HelpFileProblem"), 2u);
    EXPECT_EQ(FirstLink().x, -1) << "a link to a missing topic is plain text";
}

}  // namespace

namespace {

TEST_F(HelpTest, WindowThatCannotBeMadeIsReportedAndTheNextTryWorks) {
    BOOL result = TRUE;
    platform::TraceStart();
    Steps({[&] {
               platform::InjectFault(platform::Fault::NextWindowCreation);
               result = WinHelp(owner, kHelpFile, HELP_INDEX, 0);
               return true;
           },
           [] {
               drv::PressKey(VK_RETURN);
               return true;
           }});
    platform::ClearFaults();
    EXPECT_FALSE(result);
    EXPECT_EQ(HelpMessages(), std::vector<std::string>{"Not enough memory to show help."});
    EXPECT_EQ(Frame(), HWND(0));
    Open();
    EXPECT_EQ(Topic(), "Contents");
}

// Help was a program of its own: the program's accelerators (here Alt+C, as
// Glyvant's copy box) never take the keys meant for the help window.
TEST_F(HelpTest, ProgramAcceleratorsLeaveTheHelpWindowsKeysAlone) {
    namespace res = platform::res;
    static constexpr res::AcceleratorEntry kEntries[] = {
        {res::kAccelAlt | res::kAccelNoInvert, 'c', 108}};
    static const res::AcceleratorTable kTable = {"ACCEL", kEntries, 1};
    static const res::ResourceSet kSet = {"", &kTable, 1, nullptr, 0, nullptr, 0, nullptr, 0};
    res::ScopedResources resources{kSet};
    HACCEL table = LoadAccelerators(0, "ACCEL");
    ASSERT_NE(table, HACCEL(0));
    Open();
    Keys({VK_TAB, VK_RETURN});  // away from the contents
    ASSERT_NE(Topic(), "Contents");
    platform::TraceStart();
    drv::Chord({VK_MENU, 'C'});
    usertest::Drain(table, owner);
    EXPECT_TRUE(usertest::MessagesOf(owner, {WM_COMMAND}).empty()) << "the owner's table stayed out";
    EXPECT_EQ(Topic(), "Contents") << "Alt+C is the help window's Contents";
    SetActiveWindow(owner);
    SetFocus(owner);
    usertest::Drain();
    platform::TraceStart();
    drv::Chord({VK_MENU, 'C'});
    usertest::Drain(table, owner);
    EXPECT_EQ(usertest::MessagesOf(owner, {WM_COMMAND}).size(), 1u) << "the owner's own keys still translate";
    platform::TraceStop();
}

}  // namespace
