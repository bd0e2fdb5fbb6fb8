// Paths typed into the directory dialog's edit line and accepted with Enter:
// which end the dialog with an answer, which list a place and keep it open.
#include "tests/graphics/DirDialogFixture.h"

#include "support/DosServices.h"

#include <algorithm>

namespace dirdialogtest {
namespace {

struct TypedCase {
    const char* name;
    const char* initial;  // SetInitialPath
    const char* typed;    // replaces the whole edit text
    const char* result;   // the answer; null: the dialog stays open
    const char* edit;     // the edit line afterwards (open dialog)
    const char* current;  // text 905 afterwards (open dialog), any case
    const char* message;  // part of a message box text, or null for none
};

const TypedCase kTyped[] = {
    {"DriveAloneListsItsCurrentDir", "c:\\fonts\\new\\*.*", "c:", nullptr, "c:\\fonts\\new",
     "c:\\fonts\\new", nullptr},
    {"DriveRootIsAnAnswer", "c:\\fonts\\*.*", "c:\\", "c:\\", nullptr, nullptr, nullptr},
    {"BackslashIsTheSelectedDrivesRoot", "d:\\stuff\\*.*", "\\", "d:\\", nullptr, nullptr, nullptr},
    {"DirWithBackslashIsOpened", "c:\\*.*", "c:\\fonts\\", nullptr, "c:\\fonts", "c:\\fonts",
     nullptr},
    {"DirWithoutBackslashIsAnAnswer", "c:\\*.*", "c:\\fonts", "c:\\fonts", nullptr, nullptr,
     nullptr},
    {"NameIsBelowTheListedDir", "c:\\fonts\\*.*", "new", "c:\\fonts\\new", nullptr, nullptr,
     nullptr},
    {"MissingNameIsStillAnAnswer", "c:\\fonts\\*.*", "nothere", "c:\\fonts\\nothere", nullptr,
     nullptr, nullptr},
    {"PatternKeepsTheListedDir", "c:\\fonts\\*.*", "*.ttf", nullptr, "*.ttf", "c:\\fonts", nullptr},
    {"MissingDirListsTheDrivesCurrentDir", "c:\\fonts\\*.*", "d:\\nope\\*.*", nullptr, "d:\\",
     "d:\\", "Directory not found D:\\NOPE"},
    {"MissingDirOnTheSameDrive", "c:\\fonts\\*.*", "c:\\fonts\\old\\", nullptr, "c:\\fonts",
     "c:\\fonts", "Directory not found C:\\FONTS\\OLD"},
    {"UnreadableDriveFallsBackToTheCurrentDrive", "c:\\fonts\\*.*", "e:\\*.*", nullptr, "c:\\fonts",
     "c:\\fonts", "Error reading drive E:"},
    // The listed place is the one DOS lists, whatever the text said.
    {"DotDotListsTheParent", "c:\\fonts\\*.*", "c:\\fonts\\..\\*.*", nullptr, "c:\\", "c:\\", nullptr},
    {"DotListsTheSamePlace", "c:\\fonts\\*.*", "c:\\.\\", nullptr, "c:\\", "c:\\", nullptr},
    {"SlashesSeparateAsBackslashesDo", "c:\\fonts\\*.*", "c:/fonts/new/*.*", nullptr, "c:\\fonts\\new",
     "c:\\fonts\\new", nullptr},
    {"SlashedAnswer", "c:\\fonts\\*.*", "c:/fonts/new", "c:\\fonts\\new", nullptr, nullptr, nullptr},
    // Answers are whole: below the listed directory, "." and ".." resolved.
    {"RelativeDirsAreBelowTheListedDir", "c:\\fonts\\*.*", "new\\deep", "c:\\fonts\\new\\deep", nullptr,
     nullptr, nullptr},
    {"DotDotAnswerIsResolved", "c:\\fonts\\*.*", "..\\more", "c:\\more", nullptr, nullptr, nullptr},
    {"TrailingDotDotIsTheParent", "c:\\fonts\\*.*", "c:\\fonts\\..", "c:\\", nullptr, nullptr, nullptr},
    {"DriveRelativeNameIsBelowTheListedDir", "c:\\fonts\\*.*", "c:new", "c:\\fonts\\new", nullptr, nullptr,
     nullptr},
    // A wildcard in a directory names no directory: refused, the dialog stays open.
    {"StarInADirectoryIsRefused", "c:\\fonts\\*.*", "c:\\f*\\new", nullptr, "c:\\f*\\new", "c:\\fonts",
     "Directory not found C:\\F*\\NEW"},
    {"QuestionMarkInADirectoryIsRefused", "c:\\fonts\\*.*", "c:\\fo?ts\\x", nullptr, "c:\\fo?ts\\x",
     "c:\\fonts", "Directory not found C:\\FO?TS\\X"},
    // A name DOS would not take is named; a path longer than DOS takes is too long.
    {"CharacterDosRefusesIsNoDosName", "c:\\fonts\\*.*", "a|b", nullptr, "a|b", "c:\\fonts",
     "Not a DOS name: a|b"},
    {"LongLastNameIsNoDosName", "c:\\fonts\\*.*", "z:\\usr\\share\\fonts\\truetype\\liberation", nullptr,
     "z:\\usr\\share\\fonts\\truetype\\liberation", "c:\\fonts", "Not a DOS name: liberation"},
    {"LongMiddleNameIsNoDosName", "c:\\fonts\\*.*", "c:\\toolongname\\x", nullptr, "c:\\toolongname\\x",
     "c:\\fonts", "Not a DOS name: toolongname"},
    {"LongPatternIsNoDosName", "c:\\fonts\\*.*", "toolongname*", nullptr, "toolongname*", "c:\\fonts",
     "Not a DOS name: toolongname*"},
    {"PathOver79IsTooLong", "c:\\fonts\\*.*",
     "c:\\aaaaaaaa\\bbbbbbbb\\cccccccc\\dddddddd\\eeeeeeee\\ffffffff\\gggggggg\\hhhhhhhh\\iiiiiiii", nullptr,
     "c:\\aaaaaaaa\\bbbbbbbb\\cccccccc\\dddddddd\\eeeeeeee\\ffffffff\\gggggggg\\hhhhhhhh\\iiiiiiii",
     "c:\\fonts", "Path too long"},
    // Nothing and blanks are no answer, and no fault either.
    {"EmptyIsNoAnswer", "c:\\fonts\\*.*", "", nullptr, "", "c:\\fonts", nullptr},
    {"BlanksAreNoAnswer", "c:\\fonts\\*.*", "   ", nullptr, "   ", "c:\\fonts", nullptr},
};

class TypedPath : public DirDialogTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedPath, EnterInTheEditLine) {
    const TypedCase& c = GetParam();
    dialog.text = "Source path:";
    dialog.SetInitialPath(c.initial);
    std::string edit;
    std::string current;
    Run({SetEdit(this, c.typed), Keys({VK_RETURN}), Check([&] {
             edit = ItemText(QevPathDialog::IdDlgPath);
             current = Lower(ItemText(QevPathDialog::IdDlgCurrent));
         }),
         Keys({VK_ESCAPE})});
    ASSERT_TRUE(outcome.ran);
    if (c.result != nullptr) {
        EXPECT_EQ(dialog.accepted, 1);
        EXPECT_STREQ(dialog.resultPath.get(), c.result);
    } else {
        EXPECT_EQ(dialog.accepted, 0) << "Escape ended the dialog, not Enter";
        EXPECT_EQ(edit, c.edit);
        EXPECT_EQ(current, c.current);
    }
    if (c.message == nullptr) {
        EXPECT_TRUE(outcome.messages.empty()) << outcome.messages[0];
    } else {
        ASSERT_EQ(outcome.messages.size(), 1u);
        EXPECT_NE(outcome.messages[0].find(c.message), std::string::npos) << outcome.messages[0];
        EXPECT_EQ(outcome.captions[0], "Source path:");
    }
}

INSTANTIATE_TEST_SUITE_P(DirDialog, TypedPath, ::testing::ValuesIn(kTyped),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DirDialogTest, EmptyEditLineNeverEndsTheDialog) {
    dialog.SetInitialPath("c:\\fonts\\*.*");
    bool open = false;
    Run({SetEdit(this, ""), Keys({VK_RETURN}), Check([&] { open = Dialog() != 0; }),
         Keys({VK_ESCAPE})});
    EXPECT_TRUE(open);
    EXPECT_EQ(dialog.accepted, 0);
}

// The list is headed as the place DOS listed: a root reached through ".."
// or "." has no "[parent]", and "[parent]" of a directory reached so goes up.
TEST_F(DirDialogTest, ParentEntryFollowsTheListedPlaceNotTheText) {
    dialog.SetInitialPath("c:\\fonts\\*.*");
    std::vector<std::string> throughDotDot, throughDot;
    std::string parentOfNew;
    Run({SetEdit(this, "c:\\fonts\\..\\*.*"), Keys({VK_RETURN}), Check([&] { throughDotDot = DirEntries(); }),
         SetEdit(this, "c:\\.\\"), Keys({VK_RETURN}), Check([&] { throughDot = DirEntries(); }),
         SetEdit(this, "c:\\fonts\\new\\..\\new\\"), Keys({VK_RETURN}), FocusItem(this, QevPathDialog::IdDlgDirs),
         Keys({VK_DOWN, VK_DOWN}), Check([&] { parentOfNew = ItemText(QevPathDialog::IdDlgPath); }), Keys({VK_ESCAPE})});
    ASSERT_FALSE(throughDotDot.empty());
    EXPECT_EQ(throughDotDot[0], "[current]");
    EXPECT_EQ(std::count(throughDotDot.begin(), throughDotDot.end(), "[parent]"), 0);
    EXPECT_EQ(std::count(throughDot.begin(), throughDot.end(), "[parent]"), 0);
    EXPECT_EQ(parentOfNew, "c:\\fonts");
}

TEST_F(DirDialogTest, PatternStaysForLaterListings) {
    dialog.SetInitialPath("c:\\fonts\\*.*");
    std::vector<std::string> entries;
    std::string edit;
    Run({SetEdit(this, "*.ttf"), Keys({VK_RETURN}), Check([&] { entries = DirEntries(); }),
         SetEdit(this, "c:\\fonts\\new\\"), Keys({VK_RETURN}),
         Check([&] { edit = ItemText(QevPathDialog::IdDlgPath); }), Keys({VK_ESCAPE})});
    EXPECT_EQ(entries, (std::vector<std::string>{"[current]", "[parent]", "beta.ttf"}));
    // 'c:\fonts\new\' completes to 'c:\fonts\new\*.*': the pattern is "*.*"
    // again.
    EXPECT_STREQ(dialog.fileSpec, "*.*");
    EXPECT_EQ(edit, "c:\\fonts\\new");
}

TEST_F(DirDialogTest, NullCaptionKeepsTheTemplateCaption) {
    dialog.SetInitialPath("c:\\fonts\\*.*");
    std::string caption;
    Run({Check([&] { caption = platform::offscreen::WindowText(Dialog()); }),
         SetEdit(this, "c:\\nope\\"), Keys({VK_RETURN}), Keys({VK_ESCAPE})});
    EXPECT_EQ(caption, "Directory");
    ASSERT_EQ(outcome.captions.size(), 1u);
    EXPECT_EQ(outcome.captions[0], "Error");
}

TEST_F(DirDialogTest, InitialPathWithoutWildcardIsOnlyShown) {
    dialog.SetInitialPath("c:\\fonts");
    std::string edit;
    std::string current;
    bool open = false;
    Run({Check([&] {
             edit = ItemText(QevPathDialog::IdDlgPath);
             current = Lower(ItemText(QevPathDialog::IdDlgCurrent));
             open = Dialog() != 0;
         }),
         Keys({VK_ESCAPE})});
    EXPECT_TRUE(open);
    EXPECT_EQ(edit, "c:\\fonts");
    EXPECT_EQ(current, "c:\\work");
    EXPECT_STREQ(dialog.fileSpec, "fonts");
}

TEST_F(DirDialogTest, CancelEndsWithTwoAndKeepsTheLastListedDir) {
    dialog.SetInitialPath("c:\\fonts\\new\\*.*");
    Run({Keys({VK_ESCAPE})});
    EXPECT_EQ(dialog.accepted, 0);
    char dir[65];
    ASSERT_TRUE(DosGetCurDir(dir, 0));
    EXPECT_EQ(DosGetDrive(), 3);
    EXPECT_EQ(Lower(dir), "\\fonts\\new");
}

}  // namespace
}  // namespace dirdialogtest
