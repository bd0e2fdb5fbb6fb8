// Edit texts longer than the dialog's working buffers: the edit line takes
// 255 characters, a typed path is interpreted in 79 and a split directory
// holds 65. A text that does not fit is refused whole with "Path too long"
// and stays in the edit line; it is never cut into another path. A name
// longer than 8.3 is named as no DOS name, not as a long path.
#include "tests/graphics/DirDialogFixture.h"

#include <algorithm>

namespace dirdialogtest {
namespace {

// '\' and 8.3 folder names, exactly length characters with the final '\'.
std::string DirOfLength(size_t length) {
    std::string dir = "\\";
    for (char letter = 'a'; dir.size() < length; ++letter) {
        size_t left = length - dir.size();
        size_t take = left >= 9 && left != 10 ? 9 : (left == 10 ? 8 : left);
        dir += std::string(take - 1, letter) + "\\";
    }
    return dir;
}

const std::string kFile = "abcdefgh.abc";  // a whole 8.3 name

struct LongCase {
    const char* name;
    std::string typed;
    const char* message;  // null: accepted
};

const char kTooLong[] = "Path too long";

const LongCase kLong[] = {
    {"Length78", "c:" + DirOfLength(64) + kFile, nullptr},
    {"Length79", "c:" + DirOfLength(65) + kFile, nullptr},
    {"Length80", "c:" + DirOfLength(65) + kFile + "\\", kTooLong},
    {"Length255", "c:" + DirOfLength(241) + kFile, kTooLong},
    // A split directory keeps 65 characters; cutting only the final "\" of
    // 66 loses nothing, but 67 would name another directory.
    {"DirectoryOf66", "c:" + DirOfLength(66) + "abc", nullptr},
    {"DirectoryOf67", "c:" + DirOfLength(67) + "abc", kTooLong},
    {"NameOf9", "c:\\fonts\\abcdefghi", "Not a DOS name: abcdefghi"},
    {"ExtensionOf4", "c:\\fonts\\abc.defg", "Not a DOS name: abc.defg"},
    // A long text with a long name: the name is what is wrong with it.
    {"LongNameInALongText", "c:" + DirOfLength(65) + "abcdefghijkl", "Not a DOS name: abcdefghijkl"},
};

class LongText : public DirDialogTest, public ::testing::WithParamInterface<LongCase> {};

TEST_P(LongText, IsAcceptedWholeOrRefused) {
    const LongCase& c = GetParam();
    ASSERT_LE(c.typed.size(), 255u);
    // Every folder of the 79-character path exists, so that a cut 80-character
    // text would land on an existing directory.
    std::string host = kLong[1].typed.substr(2);
    std::replace(host.begin(), host.end(), '\\', '/');
    testhelp::MakeDirs(machine.SystemDrive() + host);
    testhelp::MakeDirs(machine.SystemDrive() + "/fonts/abcdefgh");
    dialog.text = "Source path:";
    dialog.SetInitialPath("c:\\fonts\\*.*");
    std::string edit;
    bool open = false;
    Run({SetEdit(this, c.typed), Keys({VK_RETURN}), Check([&] {
             open = Dialog() != 0;
             if (open) edit = ItemText(QevPathDialog::IdDlgPath);
         }),
         Keys({VK_ESCAPE})});
    if (c.message == nullptr) {
        EXPECT_FALSE(open);
        EXPECT_EQ(dialog.accepted, 1);
        EXPECT_EQ(dialog.resultPath.get(), c.typed);
        EXPECT_TRUE(outcome.messages.empty());
        return;
    }
    EXPECT_TRUE(open);
    EXPECT_EQ(dialog.accepted, 0);
    EXPECT_EQ(edit, c.typed) << "the refused text stays for correction";
    ASSERT_EQ(outcome.messages.size(), 1u);
    EXPECT_EQ(outcome.messages[0], c.message);
    EXPECT_EQ(outcome.captions[0], "Source path:");
}

INSTANTIATE_TEST_SUITE_P(DirDialog, LongText, ::testing::ValuesIn(kLong),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DirDialogLengths, InitialPathIsCutAt255) {
    QevDirDialog dialog;
    std::string text(300, 'x');
    dialog.SetInitialPath(text.c_str());
    EXPECT_EQ(std::string(dialog.resultPath.get()), text.substr(0, 255));
    dialog.SetInitialPath(nullptr);
    EXPECT_STREQ(dialog.resultPath.get(), "");
}

}  // namespace
}  // namespace dirdialogtest
