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
public:  // to the changes of the tables too
    void SetUp() override {
        WriteHostFile(D("/files/a.ttf"), "inside");
        WriteHostFile(Outside("a.ttf"), "outside");
        testhelp::MakeDirs(D("/fonts"));
        machine.SetEnv("GLYVANT_DRIVE_D", D("").c_str());
    }
    std::string D(const std::string& rest) const { return machine.Host("d") + rest; }
    std::string Outside(const std::string& name) const { return machine.Host("outside/" + name); }
    std::string Host(const std::string& path) const { return machine.Host(path); }
    void Link(const std::string& target, const std::string& link) {
        ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0) << link;
    }
    // The link made anew, leading to target.
    void Relink(const std::string& target, const std::string& link) {
        ASSERT_EQ(unlink(link.c_str()), 0) << link;
        Link(target, link);
    }

    // The folder's listing: "NAME" for a file, "[NAME]" for a folder, with
    // " ro" for a read-only one.
    std::vector<std::string> Listed(const std::string& dos, bool withReadOnly = true) {
        std::vector<platform::dos::Listed> entries;
        EXPECT_EQ(platform::dos::List(dos, entries, withReadOnly), 0) << dos;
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

// A change after a folder of links was listed twice without the read-only
// attribute, as the file list lists it: the second listing answers from what
// the first learnt of each link, and the next must still see each link as it
// is now, on D: (whose links are checked against its folder) and through Z:
// (the host's root, where every target is inside).
struct LinkChange {
    const char* what;
    void (*change)(DosLinks& t);
    std::vector<std::string> onD;  // the listing after it
    std::vector<std::string> onZ;
};

void PrintTo(const LinkChange& change, std::ostream* out) { *out << change.what; }

class LinkChanges : public DosLinks, public ::testing::WithParamInterface<LinkChange> {
protected:
    // Links to two files inside: one by a relative text, one by an absolute one.
    void MakeLinks() {
        WriteHostFile(D("/files/b.ttf"), "inside");
        Link("../files/a.ttf", D("/fonts/rel.ttf"));
        Link(D("/files/b.ttf"), D("/fonts/abs.ttf"));
    }
    std::string OnZ() {
        std::string root;
        EXPECT_TRUE(platform::HostToDosPath(machine.Root(), root, false));
        return root + "\\D\\FONTS";
    }
    void Check(const std::string& dos, const std::vector<std::string>& after) {
        const std::vector<std::string> before = {"ABS.TTF", "REL.TTF"};
        EXPECT_EQ(Listed(dos, false), before) << "first listing";
        EXPECT_EQ(Listed(dos, false), before) << "listed again";
        GetParam().change(*this);
        EXPECT_EQ(Listed(dos, false), after) << GetParam().what;
        EXPECT_EQ(Listed(dos, true), after) << GetParam().what << ", with read-only";
    }
};

const LinkChange kLinkChanges[] = {
    {"nothing", [](DosLinks&) {}, {"ABS.TTF", "REL.TTF"}, {"ABS.TTF", "REL.TTF"}},
    {"a file beside the links", [](DosLinks& t) { WriteHostFile(t.D("/fonts/c.ttf"), "c"); },
     {"ABS.TTF", "C.TTF", "REL.TTF"}, {"ABS.TTF", "C.TTF", "REL.TTF"}},
    {"a new link beside them", [](DosLinks& t) { t.Link("../files/b.ttf", t.D("/fonts/new.ttf")); },
     {"ABS.TTF", "NEW.TTF", "REL.TTF"}, {"ABS.TTF", "NEW.TTF", "REL.TTF"}},
    {"a target removed", [](DosLinks& t) { ASSERT_EQ(unlink(t.D("/files/a.ttf").c_str()), 0); },
     {"ABS.TTF"}, {"ABS.TTF"}},
    {"a target made a folder",
     [](DosLinks& t) {
         ASSERT_EQ(unlink(t.D("/files/a.ttf").c_str()), 0);
         testhelp::MakeDirs(t.D("/files/a.ttf"));
     },
     {"ABS.TTF", "[REL.TTF]"}, {"ABS.TTF", "[REL.TTF]"}},
    {"a link made again to lead out",
     [](DosLinks& t) { t.Relink(t.Outside("a.ttf"), t.D("/fonts/rel.ttf")); },
     {"ABS.TTF"}, {"ABS.TTF", "REL.TTF"}},
    {"a link made again to lead nowhere",
     [](DosLinks& t) { t.Relink("../files/none.ttf", t.D("/fonts/abs.ttf")); },
     {"REL.TTF"}, {"REL.TTF"}},
    {"a link made again to lead to a folder",
     [](DosLinks& t) { t.Relink("../fonts", t.D("/fonts/abs.ttf")); },
     {"[ABS.TTF]", "REL.TTF"}, {"[ABS.TTF]", "REL.TTF"}},
    {"the links' folder moved off, another in its place with links of the same names",
     [](DosLinks& t) {
         ASSERT_EQ(rename(t.D("/fonts").c_str(), t.D("/fonts-old").c_str()), 0);
         testhelp::MakeDirs(t.D("/fonts"));
         t.Link("../files/none.ttf", t.D("/fonts/rel.ttf"));
         t.Link(t.Outside("a.ttf"), t.D("/fonts/abs.ttf"));
     },
     {}, {"ABS.TTF"}},
    // The folder on the way moved off, a link out of the drive in its place
    // leading to a folder holding only a.ttf (the same file).
    {"a folder on the way made a link out",
     [](DosLinks& t) {
         testhelp::MakeDirs(t.Host("elsewhere"));
         ASSERT_EQ(link(t.D("/files/a.ttf").c_str(), t.Host("elsewhere/a.ttf").c_str()), 0);
         ASSERT_EQ(rename(t.D("/files").c_str(), t.D("/files2").c_str()), 0);
         t.Link(t.Host("elsewhere"), t.D("/files"));
     },
     {}, {"REL.TTF"}},
};

TEST_P(LinkChanges, OnD) {
    MakeLinks();
    Check("D:\\FONTS", GetParam().onD);
}

TEST_P(LinkChanges, ThroughZ) {
    MakeLinks();
    Check(OnZ(), GetParam().onZ);
}

INSTANTIATE_TEST_SUITE_P(Table, LinkChanges, ::testing::ValuesIn(kLinkChanges));

}  // namespace
