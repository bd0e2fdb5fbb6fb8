// Browsing in the directory dialog with the keyboard: the directory list's
// entries and selection, choosing directories, and the drive combo box.
#include "tests/graphics/DirDialogFixture.h"

namespace dirdialogtest {
namespace {

using Entries = std::vector<std::string>;

struct ListingCase {
    const char* name;
    const char* initial;
    Entries entries;
};

const ListingCase kListings[] = {
    {"RootHasNoParent", "c:\\*.*", {"[current]", "fonts", "temp", "windows", "work"}},
    {"BelowRootSortedWithoutDots",
     "c:\\fonts\\*.*",
     {"[current]", "[parent]", "alpha", "beta.ttf", "new"}},
    {"PatternListsOnlyMatchingDirs", "c:\\fonts\\*.ttf", {"[current]", "[parent]", "beta.ttf"}},
    {"EmptyDir", "c:\\fonts\\new\\deep\\*.*", {"[current]", "[parent]"}},
};

class Listing : public DirDialogTest, public ::testing::WithParamInterface<ListingCase> {};

TEST_P(Listing, AfterOpening) {
    dialog.SetInitialPath(GetParam().initial);
    Entries entries;
    int selection = 0;
    Run({Check([&] {
             entries = DirEntries();
             selection = DirSelection();
         }),
         Keys({VK_ESCAPE})});
    for (std::string& entry : entries) entry = Lower(entry);
    EXPECT_EQ(entries, GetParam().entries);
    EXPECT_EQ(selection, LB_ERR) << "no selection without the focus";
}

INSTANTIATE_TEST_SUITE_P(DirDialog, Listing, ::testing::ValuesIn(kListings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DirDialogTest, OpeningSelectsTheWholeEditText) {
    dialog.SetInitialPath("c:\\fonts\\*.*");
    std::string edit;
    LRESULT selection = 0;
    bool editFocused = false;
    Run({Check([&] {
             edit = ItemText(QevPathDialog::IdDlgPath);
             selection = SendMessage(Item(QevPathDialog::IdDlgPath), EM_GETSEL, 0, 0);
             editFocused = GetFocus() == Item(QevPathDialog::IdDlgPath);
         }),
         Keys({VK_ESCAPE})});
    EXPECT_EQ(edit, "c:\\fonts");
    EXPECT_TRUE(editFocused);
    EXPECT_EQ(LOWORD(selection), 0);
    EXPECT_EQ(HIWORD(selection), edit.size());
    EXPECT_STREQ(dialog.fileSpec, "*.*");
}

// Tab into the list, Enter with no selection, walk down to 'new', Enter opens
// it, Tab to OK and Enter accepts what browsing put into the edit line.
TEST_F(DirDialogTest, KeyboardBrowsingIntoASubdirectory) {
    dialog.SetInitialPath("c:\\fonts\\*.*");
    struct Seen {
        std::string edit;
        int selection;
    };
    std::vector<Seen> seen;
    auto look = [&] {
        return Check([&] { seen.push_back({ItemText(QevPathDialog::IdDlgPath), DirSelection()}); });
    };
    std::vector<std::string> entriesInNew;
    Run({FocusItem(this, QevPathDialog::IdDlgDirs), Keys({VK_RETURN}),
         look(),                                     // [current]
         Keys({VK_DOWN}), look(),                    // [parent]
         Keys({VK_DOWN, VK_DOWN, VK_DOWN}), look(),  // new
         Keys({VK_RETURN}), look(), Check([&] { entriesInNew = DirEntries(); }), Keys({VK_TAB}),
         look(),  // to the combo box: the list loses its selection
         FocusItem(this, IDOK), Keys({VK_RETURN})});
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0].edit, "c:\\fonts");
    EXPECT_EQ(seen[0].selection, 0);
    EXPECT_EQ(seen[1].edit, "c:\\");
    EXPECT_EQ(seen[2].edit, "c:\\fonts\\new");
    EXPECT_EQ(seen[3].edit, "c:\\fonts\\new");
    EXPECT_EQ(seen[3].selection, 0) << "[current] stays selected in the focused list";
    EXPECT_EQ(seen[4].selection, LB_ERR);
    EXPECT_EQ(entriesInNew, (std::vector<std::string>{"[current]", "[parent]", "deep"}));
    EXPECT_EQ(dialog.accepted, 1);
    EXPECT_STREQ(dialog.resultPath.get(), "c:\\fonts\\new");
}

TEST_F(DirDialogTest, ParentOneLevelBelowTheRootIsTheRoot) {
    dialog.SetInitialPath("c:\\fonts\\*.*");
    std::string current;
    Run({FocusItem(this, QevPathDialog::IdDlgDirs), Keys({VK_RETURN, VK_DOWN, VK_RETURN}),
         Check([&] { current = Lower(ItemText(QevPathDialog::IdDlgCurrent)); }),
         FocusItem(this, IDOK), Keys({VK_RETURN})});
    EXPECT_EQ(current, "c:\\");
    EXPECT_STREQ(dialog.resultPath.get(), "c:\\");
}

// Enter on the closed drive box opens it; Down moves to the next drive while
// it is open (nothing is listed yet); Enter closes it and lists that drive.
TEST_F(DirDialogTest, EnterOnTheClosedAndTheOpenDriveList) {
    dialog.SetInitialPath("c:\\fonts\\*.*");
    bool droppedAfterFirstEnter = false;
    std::string currentWhileOpen;
    bool droppedAfterSecondEnter = true;
    std::string current;
    std::string edit;
    Run({FocusItem(this, QevPathDialog::IdDlgDrives), Keys({VK_RETURN}),
         Check([&] { droppedAfterFirstEnter = DriveListDropped(); }), Keys({VK_DOWN}),
         Check([&] { currentWhileOpen = Lower(ItemText(QevPathDialog::IdDlgCurrent)); }),
         Keys({VK_RETURN}), Check([&] {
             droppedAfterSecondEnter = DriveListDropped();
             current = Lower(ItemText(QevPathDialog::IdDlgCurrent));
             edit = ItemText(QevPathDialog::IdDlgPath);
         }),
         Keys({VK_ESCAPE})});
    EXPECT_TRUE(droppedAfterFirstEnter);
    EXPECT_EQ(currentWhileOpen, "c:\\fonts");
    EXPECT_FALSE(droppedAfterSecondEnter);
    EXPECT_EQ(current, "d:\\");
    EXPECT_EQ(edit, "d:\\");
}

// The drive box has the extended keyboard interface: F4 does nothing, and
// Down opens the list without choosing the next drive.
TEST_F(DirDialogTest, DriveBoxKeysOfTheExtendedInterface) {
    dialog.SetInitialPath("c:\\fonts\\*.*");
    bool droppedAfterF4 = true;
    bool droppedAfterDown = false;
    std::string drive;
    std::string current;
    Run({FocusItem(this, QevPathDialog::IdDlgDrives), Keys({VK_F4}),
         Check([&] { droppedAfterF4 = DriveListDropped(); }), Keys({VK_DOWN}), Check([&] {
             droppedAfterDown = DriveListDropped();
             drive = dialog.SelectedDrive();
             current = Lower(ItemText(QevPathDialog::IdDlgCurrent));
         }),
         Keys({VK_ESCAPE, VK_ESCAPE})});
    EXPECT_FALSE(droppedAfterF4);
    EXPECT_TRUE(droppedAfterDown);
    EXPECT_EQ(drive, "c:");
    EXPECT_EQ(current, "c:\\fonts");
}

TEST_F(DirDialogTest, UnreadableDriveFromTheDriveList) {
    dialog.text = "Target path:";
    dialog.SetInitialPath("c:\\fonts\\*.*");
    std::string drive;
    std::string current;
    Run({FocusItem(this, QevPathDialog::IdDlgDrives), Keys({VK_RETURN, VK_DOWN, VK_DOWN}),
         Keys({VK_RETURN}), Check([&] {
             drive = dialog.SelectedDrive();
             current = Lower(ItemText(QevPathDialog::IdDlgCurrent));
         }),
         Keys({VK_ESCAPE})});
    ASSERT_EQ(outcome.messages.size(), 1u);
    EXPECT_NE(outcome.messages[0].find("Error reading drive E:"), std::string::npos);
    EXPECT_EQ(outcome.captions[0], "Target path:");
    EXPECT_EQ(drive, "c:");
    EXPECT_EQ(current, "c:\\fonts");
}

}  // namespace
}  // namespace dirdialogtest

namespace dirdialogtest {
namespace {

// The screen point in the middle of a directory list entry.
POINT EntryPoint(HWND list, int index) {
    RECT item{};
    SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    POINT p{static_cast<int16_t>((item.left + item.right) / 2),
            static_cast<int16_t>((item.top + item.bottom) / 2)};
    ClientToScreen(list, &p);
    return p;
}

// With the mouse alone: a click shows the entry's path, a double-click lists
// it, a click on OK accepts the edit line.
TEST_F(DirDialogTest, MouseBrowsingIntoASubdirectory) {
    dialog.SetInitialPath("c:\\fonts\\*.*");
    std::string editAfterClick;
    std::string currentAfterDoubleClick;
    auto atEntry = [this](int index, bool twice) {
        return [this, index, twice] {
            POINT p = EntryPoint(Item(QevPathDialog::IdDlgDirs), index);
            if (twice)
                platform::offscreen::DoubleClick(p.x, p.y);
            else
                platform::offscreen::Click(p.x, p.y);
            return true;
        };
    };
    Run({atEntry(4, false),  // 'new'
         Check([&] { editAfterClick = ItemText(QevPathDialog::IdDlgPath); }), atEntry(4, true),
         Check([&] { currentAfterDoubleClick = Lower(ItemText(QevPathDialog::IdDlgCurrent)); }),
         [this] {
             RECT r;
             GetWindowRect(Item(IDOK), &r);
             platform::offscreen::Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
             return true;
         }});
    EXPECT_EQ(editAfterClick, "c:\\fonts\\new");
    EXPECT_EQ(currentAfterDoubleClick, "c:\\fonts\\new");
    EXPECT_EQ(dialog.accepted, 1);
    EXPECT_STREQ(dialog.resultPath.get(), "c:\\fonts\\new");
}

}  // namespace
}  // namespace dirdialogtest
