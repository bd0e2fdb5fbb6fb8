// Symbolic links in the DOS view of a drive of its own (D:): followed when
// they lead to a file or folder inside the drive's folder, whatever way
// their text takes there; left out of listings, not opened and given no DOS
// path when they lead out of it or nowhere; and checked again when what
// they lead through changes after the folder was listed.
#include <platform_ext.h>
#include <windows.h>

#include "dos/DosMachine.h"
#include "tests/helpers/TempMachine.h"

#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using testhelp::WriteHostFile;

class DosLinks : public testhelp::MachineTest {
protected:
    void SetUp() override {
        WriteHostFile(D("/files/a.ttf"), "inside");
        WriteHostFile(Outside("a.ttf"), "outside");
        testhelp::MakeDirs(D("/fonts"));
        machine.SetEnv("GLYVANT_DRIVE_D", D("").c_str());
    }
    std::string D(const std::string& rest) const { return machine.Host("d") + rest; }
    std::string Outside(const std::string& name) const { return machine.Host("outside/" + name); }
    void Link(const std::string& target, const std::string& link) {
        ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0) << link;
    }

    // The folder's listing: "NAME" for a file, "[NAME]" for a folder, with
    // " ro" for a read-only one.
    std::vector<std::string> Listed(const std::string& dos) {
        std::vector<platform::dos::Listed> entries;
        EXPECT_EQ(platform::dos::List(dos, entries), 0) << dos;
        std::vector<std::string> names;
        for (const auto& e : entries)
            names.push_back((e.directory ? "[" + e.name + "]" : e.name) + (e.readOnly ? " ro" : ""));
        return names;
    }
    // What the DOS file holds, read through the file calls; "<none>" when it does not open.
    static std::string Read(const std::string& dos) {
        HFILE file = _lopen(dos.c_str(), OF_READ);
        if (file == HFILE_ERROR) return "<none>";
        char text[16] = {};
        UINT got = _lread(file, text, sizeof text - 1);
        _lclose(file);
        return std::string(text, got == UINT(HFILE_ERROR) ? 0 : got);
    }
    static bool HasDosPath(const std::string& host) {
        std::string dos;
        return platform::HostToDosPath(host, dos, false);
    }
};

TEST_F(DosLinks, TheWaysALinkTakesInsideAreFollowed) {
    Link(D("/files/a.ttf"), D("/fonts/abs.ttf"));
    Link("../files/a.ttf", D("/fonts/rel.ttf"));
    Link("rel.ttf", D("/fonts/chain.ttf"));            // a link to a link
    Link("./../fonts/../files/a.ttf", D("/fonts/dots.ttf"));
    Link("../files", D("/fonts/dir"));                 // a folder
    WriteHostFile(D("/files/ro.ttf"), "read-only");
    ASSERT_EQ(chmod(D("/files/ro.ttf").c_str(), 0444), 0);
    Link("../files/ro.ttf", D("/fonts/ro.ttf"));
    EXPECT_EQ(Listed("D:\\FONTS"),
              (std::vector<std::string>{"ABS.TTF", "CHAIN.TTF", "[DIR]", "DOTS.TTF", "REL.TTF", "RO.TTF ro"}));
    for (const char* name : {"ABS.TTF", "REL.TTF", "CHAIN.TTF", "DOTS.TTF", "DIR\\A.TTF"})
        EXPECT_EQ(Read(std::string("D:\\FONTS\\") + name), "inside") << name;
    EXPECT_TRUE(HasDosPath(D("/fonts/chain.ttf")));
}

TEST_F(DosLinks, TheWaysALinkTakesOutAreNot) {
    Link(Outside("a.ttf"), D("/fonts/abs.ttf"));
    Link("../../outside/a.ttf", D("/fonts/rel.ttf"));
    Link("../files/../../outside/a.ttf", D("/fonts/back.ttf"));  // through the drive, then out
    Link(machine.Host("outside"), D("/fonts/dir"));
    Link("../files/none.ttf", D("/fonts/dangling.ttf"));
    Link("../fonts/abs.ttf", D("/files/chain.ttf"));             // a link to one that leaves
    EXPECT_EQ(Listed("D:\\FONTS"), std::vector<std::string>{});
    for (const char* name : {"ABS.TTF", "REL.TTF", "BACK.TTF", "DIR\\A.TTF", "DANGLING.TTF"}) {
        EXPECT_EQ(Read(std::string("D:\\FONTS\\") + name), "<none>") << name;
        EXPECT_EQ(_lcreat((std::string("D:\\FONTS\\") + name).c_str(), 0), HFILE_ERROR) << name;
    }
    EXPECT_EQ(Read("D:\\FILES\\CHAIN.TTF"), "<none>");
    EXPECT_FALSE(HasDosPath(D("/fonts/abs.ttf")));
    EXPECT_EQ(testhelp::ReadHostFile(Outside("a.ttf")), "outside") << "the target was not touched";
}

// A folder first seen through Z:, where every target is inside, keeps no
// verdict for D:: the same link, seen on D:, leads out.
TEST_F(DosLinks, ALinkOutOfADriveHasNoDosPathThereWhateverDriveListedItFirst) {
    Link(Outside("a.ttf"), D("/fonts/out.ttf"));
    std::string root;
    ASSERT_TRUE(platform::HostToDosPath(machine.Root(), root, false));
    ASSERT_EQ(root.substr(0, 2), "Z:");
    EXPECT_EQ(Read(root + "\\D\\FONTS\\OUT.TTF"), "outside");
    EXPECT_FALSE(HasDosPath(D("/fonts/out.ttf")));
    EXPECT_EQ(Read("D:\\FONTS\\OUT.TTF"), "<none>");
    EXPECT_EQ(Listed("D:\\FONTS"), std::vector<std::string>{});
}

// The link and its folder stay as they were; a folder on the way to the
// target is moved off and a link out of the drive takes its name, leading to
// a file that is the very same one (a hard link outside).
TEST_F(DosLinks, ALinkWhoseWayLeavesTheDriveAfterAListingIsCheckedAgain) {
    Link(D("/files/a.ttf"), D("/fonts/link.ttf"));
    EXPECT_EQ(Listed("D:\\FONTS"), std::vector<std::string>{"LINK.TTF"});
    EXPECT_EQ(Read("D:\\FONTS\\LINK.TTF"), "inside");
    fs::create_directories(machine.Host("elsewhere"));
    ASSERT_EQ(link(D("/files/a.ttf").c_str(), machine.Host("elsewhere/a.ttf").c_str()), 0);
    ASSERT_EQ(rename(D("/files").c_str(), D("/files2").c_str()), 0);
    Link(machine.Host("elsewhere"), D("/files"));
    EXPECT_EQ(Listed("D:\\FONTS"), std::vector<std::string>{});
    EXPECT_EQ(Read("D:\\FONTS\\LINK.TTF"), "<none>");
    EXPECT_FALSE(HasDosPath(D("/fonts/link.ttf")));
}

}  // namespace
