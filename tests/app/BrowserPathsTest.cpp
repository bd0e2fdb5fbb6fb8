// The source and target paths of the running program: typed, stored and
// handed on in their whole form, refused with a message where they cannot be
// one, taken over by Install while the field still has the focus, and held
// in bounds at every length around the limits.
#include "tests/app/BrowserFixture.h"

#include <string>

#include "support/QevProfile.h"

namespace apptest {
namespace {

using testhelp::HostExists;

constexpr int kSource = 101;
constexpr int kTarget = 104;
const char kSystem[] = "c:\\windows\\system";


std::string FontsValue(const std::string& name) {
    char value[256] = "";
    GetProfileString("fonts", (name + " (TrueType)").c_str(), "", value, sizeof value);
    return value;
}

// A DOS path on C: of exactly length characters, of valid 8.3 components.
std::string DosPathOfLength(size_t length) {
    std::string path = "c:\\";
    size_t left = length - path.size();
    while (left > 0) {
        size_t part = left < 8 ? left : 8;
        if (left - part == 1) --part;  // never end on a separator
        path.append(part, 'a');
        left -= part;
        if (left > 0) {
            path += '\\';
            --left;
        }
    }
    return path;
}

// The host folder of a DOS path on C:.
std::string HostDir(const testhelp::TempMachine& machine, const std::string& dosPath) {
    std::string host = machine.SystemDrive() + "/";
    for (size_t i = 3; i < dosPath.size(); ++i) host += dosPath[i] == '\\' ? '/' : dosPath[i];
    return host;
}

// Focus on a field (Alt+S or Alt+T), its text replaced by typing.
std::vector<Step> TypeInto(int field, const std::string& text) {
    return {
        Keys({{VK_MENU, field == kSource ? 'S' : 'T'}}),
        WaitFor([field] { return GetFocus() == Control(field); }),
        TypeText(text),
        WaitFor([field, text] { return Text(Control(field)) == text; }),
    };
}

// Focus on a field and its whole text replaced at once, as a paste does:
// longer texts than typing fits into the field.
std::vector<Step> PasteInto(int field, const std::string& text) {
    return {
        Keys({{VK_MENU, field == kSource ? 'S' : 'T'}}),
        WaitFor([field] { return GetFocus() == Control(field); }),
        Check([field, text] { SetWindowText(Control(field), text.c_str()); }),
    };
}

std::vector<Step> SelectFirst() {
    return {Keys({{VK_MENU, 'F'}, {VK_HOME}}), WaitFor([] { return !Text(NameLine()).empty(); })};
}

void Append(std::vector<Step>& steps, const std::vector<Step>& more) {
    steps.insert(steps.end(), more.begin(), more.end());
}

struct TypedCase {
    int field;
    std::string typed;
    const char* shown;    // null: refused, the field shows the last good path again
    const char* message;  // the refusal's words
};

// The current drive is C:, its current directory \fonts.
const TypedCase kTyped[] = {
    {kSource, "srca", "c:\\fonts\\srca", nullptr},  // relative: from the working directory
    {kSource, "", "c:\\fonts", nullptr},              // empty: the current drive as DOS names it
    {kSource, "\\fonts\\srca", "c:\\fonts\\srca", nullptr},
    {kSource, "   ", "c:\\fonts", nullptr},
    {kSource, "c:/fonts/", "c:\\fonts", nullptr},
    {kSource, "C:\\FONTS\\.\\X\\..", "c:\\fonts", nullptr},
    {kSource, "c:\\fo*", nullptr, "Not a valid directory: c:\\fo*"},
    {kSource, "c:\\a name", nullptr, "Not a DOS name: a name"},
    {kSource, "z:\\usr\\share\\fonts\\truetype\\liberation", nullptr, "Not a DOS name: liberation"},
    {kSource, "c:\\toolongname\\x", nullptr, "Not a DOS name: toolongname"},
    {kSource, "c:\\fonts\\abc.defg", nullptr, "Not a DOS name: abc.defg"},
    {kSource, DosPathOfLength(80), nullptr, "Path too long"},
    {kTarget, "c:/inst/", "c:\\inst", nullptr},
    {kTarget, "", "c:\\", nullptr},  // empty: where "" names the install's files, the root
    {kTarget, "c:inst", "c:\\fonts\\inst", nullptr},  // the drive's current directory
    {kTarget, "  ", "c:\\", nullptr},
    {kTarget, "c:\\x|y", nullptr, "Not a DOS name: x|y"},
    {kTarget, "c:\\windows\\system", kSystem, nullptr},
};

TEST_F(BrowserTest, TypedPathsAreShownWholeAndInvalidOnesRefused) {
    testhelp::MakeDirs(FontsDir() + "/srca");
    std::vector<Step> steps = {WaitFor([] { return MainWindow() != 0; })};
    std::string lastGood[2] = {"c:\\fonts", kSystem};
    for (const TypedCase& c : kTyped) {
        std::string& good = lastGood[c.field == kSource ? 0 : 1];
        if (c.shown) good = c.shown;
        // Typing nothing changes nothing, and typing fills no more than the
        // field shows: an empty or a long text is put in as a paste.
        bool paste = c.typed.empty() || c.typed.size() > 20;
        Append(steps, paste ? PasteInto(c.field, c.typed) : TypeInto(c.field, c.typed));
        steps.push_back(Keys({{VK_TAB}}));
        steps.push_back(WaitFor([c] { return GetFocus() != Control(c.field); }));
        steps.push_back(Check([c, good] { EXPECT_EQ(Text(Control(c.field)), good) << c.typed; }));
    }
    steps.push_back(Quit());
    RunProgram(steps);

    std::vector<std::string> refused;
    for (const TypedCase& c : kTyped)
        if (!c.shown) refused.push_back(c.message);
    ASSERT_EQ(boxes.size(), refused.size());
    for (size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_EQ(boxes[i].caption, "Glyvant Error");
        EXPECT_EQ(boxes[i].text, refused[i]);
    }
    EXPECT_EQ(Stored("Source"), "c:\\fonts");
    EXPECT_EQ(Stored("Target"), kSystem);
}

// An emptied source lists the current drive's directory and is kept so; an
// emptied target is the current drive's root.
TEST_F(BrowserTest, EmptiedPathsAreTheCurrentDriveListedAndSaved) {
    testhelp::MakeDirs(FontsDir() + "/none");
    Store("Source", "c:\\fonts\\none");
    std::vector<Step> steps = {WaitFor([] { return MainWindow() != 0; }),
                               Check([] { EXPECT_TRUE(ListEntries().empty()); })};
    Append(steps, PasteInto(kSource, ""));
    steps.push_back(Keys({{VK_TAB}}));
    steps.push_back(WaitFor([] { return Text(Control(kSource)) == "c:\\fonts"; }));
    steps.push_back(Check([] { EXPECT_FALSE(ListEntries().empty()) << "c:\\fonts holds the fonts"; }));
    Append(steps, PasteInto(kTarget, " "));
    steps.push_back(Keys({{VK_TAB}}));
    steps.push_back(WaitFor([] { return Text(Control(kTarget)) == "c:\\"; }));
    steps.push_back(Quit());
    RunProgram(steps);
    EXPECT_TRUE(boxes.empty()) << boxes[0].text;
    EXPECT_EQ(Stored("Source"), "c:\\fonts");
    EXPECT_EQ(Stored("Target"), "c:\\");
}

TEST_F(BrowserTest, APathLeftInTheFieldWhenTheWindowIsLeftWaitsForTheUsersReturn) {
    HWND field = 0;  // found through the active window, which is none for a while
    std::vector<Step> steps = TypeInto(kSource, "c:\\a*");
    steps.push_back(Check([&] {
        field = Control(kSource);
        platform::offscreen::HostFocus(false);
    }));
    steps.push_back(WaitFor([] { return GetActiveWindow() == 0; }));
    steps.push_back(Check([&] {
        EXPECT_TRUE(boxes.empty()) << "no message while another program is active";
        EXPECT_EQ(Text(field), "c:\\a*");
        platform::offscreen::HostFocus(true);
    }));
    steps.push_back(WaitFor([] { return GetFocus() == Control(kSource); }));
    steps.push_back(Keys({{VK_TAB}}));
    steps.push_back(WaitFor([&] { return !boxes.empty(); }));
    steps.push_back(WaitFor([] { return Text(Control(kSource)) == "c:\\fonts"; }));
    steps.push_back(Quit());
    RunProgram(steps);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Not a valid directory: c:\\a*");
}

TEST_F(BrowserTest, QuittingTakesAPendingPathWithoutAMessage) {
    const struct {
        int field;
        const char* typed;
        const char* stored;  // the key written at the close
    } cases[] = {
        {kSource, "c:/inst", "c:\\inst"},
        {kSource, "c:\\a*", "c:\\fonts"},  // refused: the last good path
        {kTarget, "\\inst\\", "c:\\inst"},
        {kTarget, "c:\\in st", kSystem},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Store("Source", "c:\\fonts");
        Store("Target", kSystem);
        std::vector<Step> steps = TypeInto(c.field, c.typed);
        steps.push_back(Quit());
        RunProgram(steps);
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(Stored(c.field == kSource ? "Source" : "Target"), c.stored);
    }
}

TEST_F(BrowserTest, ASourceEndingInASlashListsFilesThatCanBeDisplayed) {
    std::vector<Step> steps = TypeInto(kSource, "c:/fonts/");
    steps.push_back(Keys({{VK_TAB}}));
    steps.push_back(WaitFor([] { return Text(Control(kSource)) == "c:\\fonts"; }));
    Append(steps, SelectFirst());
    steps.push_back(Check([] { EXPECT_EQ(Text(NameLine()), " DejaVu Sans"); }));
    steps.push_back(Quit());
    RunProgram(steps);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(BrowserTest, InstallTakesTheTargetStillBeingEdited) {
    testhelp::MakeDirs(machine.SystemDrive() + "/inst");
    std::vector<Step> steps = SelectFirst();
    Append(steps, TypeInto(kTarget, "c:/inst"));
    steps.push_back(Keys({{VK_MENU, 'I'}}));  // the focus stays in the field
    steps.push_back(WaitFor([] { return Text(InstalledLine()) == "installed"; }));
    steps.push_back(Check([] {
        EXPECT_EQ(Text(Control(kTarget)), "c:\\inst");
        EXPECT_EQ(GetFocus(), Control(kTarget));
    }));
    steps.push_back(Quit());
    RunProgram(steps);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(FotFiles(machine.SystemDrive() + "/inst").size(), 1u);
    EXPECT_EQ(FontsValue("DejaVu Sans").rfind("C:\\INST\\", 0), 0u) << FontsValue("DejaVu Sans");
    EXPECT_EQ(Stored("Target"), "c:\\inst");
}

TEST_F(BrowserTest, InstallRefusesAnInvalidTargetStillBeingEdited) {
    std::vector<Step> steps = SelectFirst();
    Append(steps, TypeInto(kTarget, "c:\\in?t"));
    steps.push_back(Keys({{VK_MENU, 'I'}}));
    steps.push_back(WaitFor([&] { return !boxes.empty(); }));
    steps.push_back(Check([] {
        EXPECT_EQ(Text(Control(kTarget)), kSystem);
        EXPECT_EQ(Text(InstalledLine()), "") << "nothing was installed";
        EXPECT_EQ(Text(NameLine()), " DejaVu Sans") << "the preview stays";
    }));
    steps.push_back(Quit());
    RunProgram(steps);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Glyvant Error");
    EXPECT_EQ(boxes[0].text, "Not a valid directory: c:\\in?t");
    EXPECT_EQ(FontsValue("DejaVu Sans"), "");
    EXPECT_TRUE(FotFiles(machine.SystemDrive() + "/windows").empty());
}

TEST_F(BrowserTest, InstallTakesTheSourceStillBeingEditedAndFindsNothingSelected) {
    testhelp::MakeDirs(FontsDir() + "/empty");
    std::vector<Step> steps = SelectFirst();
    Append(steps, TypeInto(kSource, "empty"));
    steps.push_back(Keys({{VK_MENU, 'I'}}));
    steps.push_back(WaitFor([] { return Text(Control(kSource)) == "c:\\fonts\\empty"; }));
    steps.push_back(Check([] {
        EXPECT_TRUE(ListEntries().empty());
        EXPECT_EQ(Text(NameLine()), "");
    }));
    steps.push_back(Quit());
    RunProgram(steps);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(FontsValue("DejaVu Sans"), "");
}

TEST_F(BrowserTest, ARelativeSourceInstalledWithoutCopyNamesTheWholePath) {
    testhelp::MakeDirs(FontsDir() + "/srca");
    testhelp::WriteHostFile(FontsDir() + "/srca/serif.ttf",
                            testhelp::ReadHostFile(FontsDir() + "/LiberationSerif-Regular.ttf"));
    testhelp::MakeDirs(machine.SystemDrive() + "/inst");
    std::vector<Step> steps = TypeInto(kSource, "srca");
    steps.push_back(Keys({{VK_TAB}}));
    steps.push_back(WaitFor([] { return ListEntries().size() == 1; }));
    Append(steps, TypeInto(kTarget, "\\inst"));
    steps.push_back(Keys({{VK_TAB}, {VK_MENU, 'C'}}));
    steps.push_back(WaitFor([] { return !CopyChecked(); }));
    Append(steps, SelectFirst());
    steps.push_back(Keys({{VK_MENU, 'I'}}));
    steps.push_back(WaitFor([] { return Text(InstalledLine()) == "installed"; }));
    steps.push_back(Quit());
    RunProgram(steps);
    EXPECT_TRUE(boxes.empty());

    std::vector<std::string> fot = FotFiles(machine.SystemDrive() + "/inst");
    ASSERT_EQ(fot.size(), 1u);
    std::string bytes = Lower(testhelp::ReadHostFile(fot[0]));
    EXPECT_NE(bytes.find("c:\\fonts\\srca\\serif.ttf"), std::string::npos) << bytes;
    EXPECT_EQ(FontsValue("Liberation Serif"), "C:\\INST\\SERIF.FOT");
    EXPECT_EQ(Stored("Source"), "c:\\fonts\\srca");
    EXPECT_EQ(Stored("Target"), "c:\\inst");
}

// Lengths around DOS's limits: a directory holds at most 66 characters with
// its drive (64 without), a path 79; the path buffers hold 255.
const size_t kLengths[] = {65, 66, 67, 78, 79, 80, 253, 254, 255};
constexpr size_t kLongestDirectory = 66;

TEST_F(BrowserTest, StoredPathsOfEveryLengthAreShownOrFallBackToTheDefaults) {
    for (size_t length : kLengths) {
        SCOPED_TRACE(length);
        std::string path = DosPathOfLength(length);
        Store("Source", path);
        Store("Target", path);
        bool whole = length <= kLongestDirectory;
        RunProgram({
            WaitFor([] { return MainWindow() != 0; }),
            Check([&] {
                EXPECT_EQ(Text(Control(kSource)), whole ? path : "c:\\fonts");
                EXPECT_EQ(Text(Control(kTarget)), whole ? path : kSystem);
            }),
            Quit(),
        });
        EXPECT_EQ(Stored("Source"), whole ? path : "c:\\fonts");
        EXPECT_EQ(Stored("Target"), whole ? path : kSystem);
    }
    // The one that overflowed the pattern: 252 letters in one component.
    Store("Source", "c:\\" + std::string(252, 'a'));
    RunProgram({
        WaitFor([] { return MainWindow() != 0 && !ListEntries().empty(); }),
        Check([] { EXPECT_EQ(Text(Control(kSource)), "c:\\fonts"); }),
        Quit(),
    });
    EXPECT_TRUE(boxes.empty());
}

TEST_F(BrowserTest, PastedPathsOfEveryLengthAreTakenOrRefused) {
    std::vector<Step> steps = {WaitFor([] { return MainWindow() != 0; })};
    std::vector<std::string> refused;
    std::string lastGood[2] = {"c:\\fonts", kSystem};
    for (int field : {kSource, kTarget}) {
        for (size_t length : kLengths) {
            std::string path = DosPathOfLength(length);
            std::string& good = lastGood[field == kSource ? 0 : 1];
            if (length <= kLongestDirectory)
                good = path;
            else
                refused.push_back("Path too long");
            Append(steps, PasteInto(field, path));
            steps.push_back(Keys({{VK_TAB}}));
            steps.push_back(WaitFor([field] { return GetFocus() != Control(field); }));
            steps.push_back(Check([field, good, length] {
                EXPECT_EQ(Text(Control(field)), good) << length;
            }));
        }
    }
    // More than the field's buffer: cut to 255 characters, then refused.
    std::string longer = DosPathOfLength(300);
    refused.push_back("Path too long");
    Append(steps, PasteInto(kSource, longer));
    steps.push_back(Keys({{VK_TAB}}));
    steps.push_back(WaitFor([] { return GetFocus() != Control(kSource); }));
    steps.push_back(Check([&] { EXPECT_EQ(Text(Control(kSource)), lastGood[0]); }));
    steps.push_back(Quit());
    RunProgram(steps, 30000);
    ASSERT_EQ(boxes.size(), refused.size());
    for (size_t i = 0; i < boxes.size(); ++i) EXPECT_EQ(boxes[i].text, refused[i]);
}

TEST_F(BrowserTest, FilePathsNearTheLimitAreDisplayed) {
    const std::string font = testhelp::ReadHostFile(FontsDir() + "/DejaVuSans.ttf");
    // DEJAVU~1.TTF is 12 characters: file paths of 77, 78 and 79.
    for (size_t length : {64, 65, 66}) {
        SCOPED_TRACE(length);
        std::string dir = DosPathOfLength(length);
        testhelp::MakeDirs(HostDir(machine, dir));
        testhelp::WriteHostFile(HostDir(machine, dir) + "/DejaVuSans.ttf", font);
        Store("Source", dir);
        std::vector<Step> steps = {WaitFor([] { return ListEntries().size() == 1; })};
        Append(steps, SelectFirst());
        steps.push_back(Check([&] {
            EXPECT_EQ(ListEntries()[0].size(), 12u);
            EXPECT_EQ(Text(NameLine()), " DejaVu Sans");
        }));
        steps.push_back(Quit());
        RunProgram(steps);
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(BrowserTest, TheDirectoryDialogStartsFromTheStoredTarget) {
    std::string longest = DosPathOfLength(kLongestDirectory);
    testhelp::MakeDirs(HostDir(machine, longest));
    const std::string tooLong = DosPathOfLength(255);
    struct {
        const std::string& stored;
        std::string chosen;  // the dialog's answer on Enter
    } cases[] = {{longest, longest}, {tooLong, kSystem}};
    for (const auto& c : cases) {
        Store("Target", c.stored);
        boxes.clear();
        RunProgram({
            WaitFor([] { return MainWindow() != 0; }),
            Keys({{VK_MENU, 'T'}, {VK_TAB}, {VK_RETURN}}),  // Select >> of the target
            WaitFor([&] { return !boxes.empty() && GetActiveWindow() == MainWindow(); }),
            Check([&] { EXPECT_EQ(Text(Control(kTarget)), c.chosen); }),
            Quit(),
        });
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, "Target path:") << "the dialog, left with Enter";
    }
}

}  // namespace
}  // namespace apptest
