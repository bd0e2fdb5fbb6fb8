// LB_DIR, CB_DIR and the DlgDirList family on a DOS view the test builds:
// which entries a path and attributes give, how path texts are taken, what
// becomes current, and how a selection reads back.
#include <sys/stat.h>

#include "ListBoxFixture.h"
#include "tests/helpers/TempMachine.h"

using namespace listtest;

namespace {

constexpr int kList = 903, kCombo = 902, kStatic = 905;

class DlgDirTest : public ListControlTest {
protected:
    void SetUp() override {
        ListControlTest::SetUp();
        SetErrorMode(SEM_FAILCRITICALERRORS);
        platform::DriveRoot('C');  // the system drive exists from the first use
        const std::string c = platform::DriveRoot('C');
        testhelp::MakeDirs(c + "/fonts/new");
        testhelp::MakeDirs(c + "/fonts/Older");
        testhelp::WriteHostFile(c + "/fonts/Arial.TTF", "x");
        testhelp::WriteHostFile(c + "/fonts/courier.ttf", "x");
        testhelp::WriteHostFile(c + "/fonts/readme", "x");
        testhelp::WriteHostFile(c + "/fonts/locked.txt", "x");
        chmod((c + "/fonts/locked.txt").c_str(), 0444);
        list = Control("LISTBOX", WS_BORDER | WS_VSCROLL, kList, 10, 10, 150, 150, false);
        combo = Control("COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL, kCombo, 180, 10, 100, 100, false);
        text = CreateWindow(usertest::kTestClass, "", WS_CHILD | WS_VISIBLE, 180, 150, 150, 20, parent,
                            static_cast<HMENU>(kStatic), 0, nullptr);
    }
    void TearDown() override {
        platform::ClearFaults();
        SetErrorMode(0);
        ListControlTest::TearDown();
    }

    std::string Shown() const {
        char buffer[100] = {0};
        GetWindowText(text, buffer, sizeof buffer);
        return buffer;
    }

    int List(const std::string& pathText, UINT attributes, std::string* rewritten = nullptr) {
        char buffer[256];
        std::snprintf(buffer, sizeof buffer, "%s", pathText.c_str());
        int result = DlgDirList(parent, buffer, kList, kStatic, attributes);
        if (rewritten) *rewritten = buffer;
        return result;
    }

    testhelp::TempMachine machine;
    HWND list = 0, combo = 0, text = 0;
};

const UINT kDirs = DDL_DIRECTORY | DDL_EXCLUSIVE;
using Names = std::vector<std::string>;

TEST_F(DlgDirTest, LbDirListsByAttributes) {
    struct Case {
        const char* pathText;
        UINT attributes;
        LRESULT result;
        Names entries;
    };
    const Case cases[] = {
        {"c:\\fonts\\*.*", kDirs, 2, {"[..]", "[new]", "[older]"}},
        {"c:\\fonts\\*.ttf", 0, 1, {"arial.ttf", "courier.ttf"}},
        {"c:\\fonts\\*.*", 0, 3, {"arial.ttf", "courier.ttf", "locked.txt", "readme"}},
        {"c:\\fonts\\*", 0, 0, {"readme"}},  // "*" alone: names without an extension
        {"c:\\fonts\\*.*", DDL_READONLY | DDL_EXCLUSIVE, 0, {"locked.txt"}},
        {"c:\\fonts\\n*.*", DDL_DIRECTORY, 0, {"[new]"}},  // ".." only where the pattern takes it
        {"c:\\fonts\\*", kDirs, 2, {"[..]", "[new]", "[older]"}},
        {"c:\\*.*", kDirs, 2, {"[fonts]", "[temp]", "[windows]"}},  // no parent at a root
        {"c:\\fonts\\nope.*", 0, LB_ERR, {}},
        {"c:\\missing\\*.*", kDirs, LB_ERR, {}},
    };
    for (const Case& c : cases) {
        SendMessage(list, LB_RESETCONTENT, 0, 0);
        EXPECT_EQ(SendMessage(list, LB_DIR, c.attributes, reinterpret_cast<LPARAM>(c.pathText)), c.result) << c.pathText;
        EXPECT_EQ(Items(list), c.entries) << c.pathText << " attributes " << c.attributes;
    }
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    SendMessage(list, LB_DIR, DDL_DRIVES | DDL_EXCLUSIVE, reinterpret_cast<LPARAM>("*"));
    Names drives = Items(list);
    ASSERT_FALSE(drives.empty());
    EXPECT_EQ(drives.front(), "[-c-]");
    EXPECT_EQ(drives.back(), "[-z-]");
}

// LB_DIR adds to what a list holds: a sorted list takes each entry in its
// place, folders among files, an unsorted one appends them; the selection
// stays on its item, the result is the last added item's index, and the
// scroll bar follows the new count.
TEST_F(DlgDirTest, LbDirAddsToTheItemsKeepingSelectionAndScrollBar) {
    struct Case {
        DWORD style;
        LRESULT result;
        Names entries;
        int selection;  // where "m.fon" is afterwards
    };
    const Case cases[] = {
        {LBS_SORT, 8, {"[..]", "[new]", "[older]", "arial.ttf", "b.fon", "courier.ttf", "locked.txt", "m.fon", "readme"}, 7},
        {0, 8, {"b.fon", "m.fon", "[..]", "arial.ttf", "courier.ttf", "locked.txt", "[new]", "[older]", "readme"}, 1},
    };
    int id = 910;
    for (const Case& c : cases) {
        HWND small = Control("LISTBOX", WS_BORDER | WS_VSCROLL | c.style, id++, 10, 170, 150, 50, false);
        Add(small, {"b.fon", "m.fon"});
        SendMessage(small, LB_SETCURSEL, 1, 0);
        EXPECT_EQ(GetWindowLong(small, GWL_STYLE) & WS_VSCROLL, 0) << "two items fit";
        EXPECT_EQ(SendMessage(small, LB_DIR, DDL_DIRECTORY, reinterpret_cast<LPARAM>("c:\\fonts\\*.*")), c.result);
        EXPECT_EQ(Items(small), c.entries) << "style " << c.style;
        EXPECT_EQ(SendMessage(small, LB_GETCURSEL, 0, 0), c.selection) << "style " << c.style;
        EXPECT_NE(GetWindowLong(small, GWL_STYLE) & WS_VSCROLL, 0) << "nine do not";
        int lo = -1, hi = -1;
        GetScrollRange(small, SB_VERT, &lo, &hi);
        int page = 48 / static_cast<int>(SendMessage(small, LB_GETITEMHEIGHT, 0, 0));
        EXPECT_EQ(hi, 9 - page) << "style " << c.style;
        DestroyWindow(small);
    }
}

TEST_F(DlgDirTest, DlgDirListTakesPathTextsAndMakesThemCurrent) {
    struct Case {
        const char* pathText;
        int result;
        const char* shown;      // the static text afterwards
        const char* rewritten;  // the caller's buffer afterwards
        Names entries;
    };
    const Case cases[] = {
        {"c:\\fonts\\*.*", TRUE, "c:\\fonts", "*.*", {"[..]", "[new]", "[older]"}},
        {"c:", TRUE, "c:\\fonts", "c:", {"[..]", "[new]", "[older]"}},  // the drive's current directory
        {"new", TRUE, "c:\\fonts\\new", "*.*", {"[..]"}},
        {"..\\*.*", TRUE, "c:\\fonts", "*.*", {"[..]", "[new]", "[older]"}},
        {"c:\\", TRUE, "c:\\", "*.*", {"[fonts]", "[temp]", "[windows]"}},
        {"c:\\fonts", TRUE, "c:\\fonts", "*.*", {"[..]", "[new]", "[older]"}},
        {"\\", TRUE, "c:\\", "\\", {"[fonts]", "[temp]", "[windows]"}},  // no room for "*.*"
        {"C:\\FONTS\\*.TTF", TRUE, "c:\\fonts", "*.TTF", {}},
        {"c:\\nope\\*.*", FALSE, "c:\\fonts", "c:\\nope\\*.*", {}},  // nothing changes
        {"c:\\fonts\\nope", TRUE, "c:\\fonts", "nope", {}},  // not a directory: a file name
        {"q:\\*.*", FALSE, "c:\\fonts", "q:\\*.*", {}},
    };
    for (const Case& c : cases) {
        std::string rewritten;
        int before = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
        EXPECT_EQ(List(c.pathText, kDirs, &rewritten), c.result) << c.pathText;
        EXPECT_EQ(Shown(), c.shown) << c.pathText;
        EXPECT_EQ(rewritten, c.rewritten) << c.pathText;
        if (c.result) {
            EXPECT_EQ(Items(list), c.entries) << c.pathText;
        } else {
            EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), before) << "the list was left as it was";
        }
    }
    // The directory list with files: a pattern keeps the directory.
    EXPECT_EQ(List("*.ttf", 0), TRUE);
    EXPECT_EQ(Items(list), (Names{"arial.ttf", "courier.ttf"}));
    // A missing control fails the call before the directory changes.
    char elsewhere[] = "c:\\*.*";
    EXPECT_EQ(DlgDirList(parent, elsewhere, 4711, kStatic, kDirs), FALSE);
    EXPECT_EQ(List("*.*", kDirs), TRUE);
    EXPECT_EQ(Shown(), "c:\\fonts");
    // No list and no text: only the drive is tested and made current.
    char pathText[] = "c:*.*";
    EXPECT_EQ(DlgDirList(parent, pathText, 0, 0, 0), TRUE);
}

TEST_F(DlgDirTest, DriveThatIsNotReadyFails) {
    ASSERT_EQ(List("c:\\fonts\\*.*", kDirs), TRUE);
    platform::SetDriveNotReady('C', true);
    char pathText[] = "c:*.*";
    EXPECT_EQ(DlgDirList(parent, pathText, 0, 0, 0), FALSE);
    EXPECT_EQ(List("c:\\*.*", kDirs), FALSE);
    EXPECT_EQ(Shown(), "c:\\fonts");
    platform::SetDriveNotReady('C', false);
    EXPECT_EQ(List("c:*.*", kDirs), TRUE);
}

TEST_F(DlgDirTest, SelectionsReadBackAsNames) {
    struct Case {
        const char* entry;
        int size;
        BOOL isDirectory;
        const char* name;
    };
    const Case cases[] = {
        {"[new]", 256, TRUE, "new\\"},   {"[..]", 256, TRUE, "..\\"},
        {"[-c-]", 256, TRUE, "c:"},      {"arial.ttf", 256, FALSE, "arial.ttf"},
        {"readme", 256, FALSE, "readme."}, {"[windows]", 4, TRUE, "win"},  // cut to the buffer
        {"[current]", 256, TRUE, "current\\"},
    };
    for (const Case& c : cases) {
        SendMessage(list, LB_RESETCONTENT, 0, 0);
        Add(list, {c.entry});
        SendMessage(list, LB_SETCURSEL, 0, 0);
        char buffer[256] = "garbage";
        EXPECT_EQ(DlgDirSelectEx(parent, buffer, c.size, kList), c.isDirectory) << c.entry;
        EXPECT_STREQ(buffer, c.name) << c.entry;
    }
    SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    char buffer[16] = "garbage";
    EXPECT_EQ(DlgDirSelectEx(parent, buffer, sizeof buffer, kList), FALSE);
    EXPECT_STREQ(buffer, "");
}

TEST_F(DlgDirTest, DriveComboBoxListsDrivesAndReadsBackTheLetter) {
    char pathText[] = "*";
    EXPECT_EQ(DlgDirListComboBox(parent, pathText, kCombo, 0, DDL_DRIVES | DDL_EXCLUSIVE), TRUE);
    Names drives = Items(combo, true);
    ASSERT_GE(drives.size(), 2u);
    EXPECT_EQ(drives.front(), "[-c-]");
    EXPECT_GE(SendMessage(combo, CB_SELECTSTRING, 0, reinterpret_cast<LPARAM>("[-c")), 0);
    char drive[3] = {0};
    EXPECT_EQ(DlgDirSelectComboBoxEx(parent, drive, sizeof drive, kCombo), TRUE);
    EXPECT_STREQ(drive, "c:");
    // Refilling replaces the entries rather than adding to them.
    char again[] = "*";
    DlgDirListComboBox(parent, again, kCombo, 0, DDL_DRIVES | DDL_EXCLUSIVE);
    EXPECT_EQ(Items(combo, true), drives);
}

}  // namespace
