// The 8.3 view of host folders: own names, aliases and case collisions.
#include <platform_ext.h>

#include "dos/DosMachine.h"
#include "dos/DosName.h"
#include "tests/helpers/ChildProcess.h"
#include "tests/helpers/TempMachine.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using testhelp::MachineTest;
using testhelp::WriteHostFile;

struct NamingCase {
    const char* what;
    std::vector<const char*> hostNames;                         // the folder's files
    std::vector<std::pair<const char*, const char*>> expected;  // host name -> 8.3 name
};

const NamingCase kNamingCases[] = {
    {"own name, upper-cased", {"serif.ttf"}, {{"serif.ttf", "SERIF.TTF"}}},
    {"name without extension", {"readme"}, {{"readme", "README"}}},
    {"long stem", {"Long File Name.ttf"}, {{"Long File Name.ttf", "LONGFI~1.TTF"}}},
    {"long extension", {"font.ttff"}, {{"font.ttff", "FONT~1.TTF"}}},
    {"several dots: the last one splits", {"a.b.c.html"}, {{"a.b.c.html", "ABC~1.HTM"}}},
    {"leading dot", {".bashrc"}, {{".bashrc", "BASHRC~1"}}},
    {"trailing dot", {"name."}, {{"name.", "NAME~1"}}},
    {"invalid characters dropped", {"ab+cd.ttf"}, {{"ab+cd.ttf", "ABCD~1.TTF"}}},
    {"non-ASCII dropped", {"caf\xc3\xa9.ttf"}, {{"caf\xc3\xa9.ttf", "CAF~1.TTF"}}},
    {"nothing valid in the stem", {"\xe6\x97\xa5.ttf"}, {{"\xe6\x97\xa5.ttf", "~1.TTF"}}},
    {"aliases counted in host order",
     {"fontname2.ttf", "fontname1.ttf"},
     {{"fontname1.ttf", "FONTNA~1.TTF"}, {"fontname2.ttf", "FONTNA~2.TTF"}}},
    {"an alias never takes a real name",
     {"FONTNA~1.TTF", "fontname1.ttf"},
     {{"FONTNA~1.TTF", "FONTNA~1.TTF"}, {"fontname1.ttf", "FONTNA~2.TTF"}}},
    // Case collisions: the byte-wise first host name (upper case sorts first)
    // keeps the 8.3 name, the others get aliases.
    {"case collision", {"Serif.ttf", "SERIF.TTF"}, {{"SERIF.TTF", "SERIF.TTF"}, {"Serif.ttf", "SERIF~1.TTF"}}},
    {"three-way case collision",
     {"serif.ttf", "Serif.ttf", "SERIF.TTF"},
     {{"SERIF.TTF", "SERIF.TTF"}, {"Serif.ttf", "SERIF~1.TTF"}, {"serif.ttf", "SERIF~2.TTF"}}},
};

class DosNamesTest : public MachineTest, public ::testing::WithParamInterface<NamingCase> {};

TEST_P(DosNamesTest, HostNamesAppearUnderTheirDosNames) {
    const NamingCase& test = GetParam();
    std::string folder = machine.SystemDrive() + "/fonts";
    for (const char* name : test.hostNames) WriteHostFile(folder + "/" + name, name);
    for (const auto& [host, dos] : test.expected) {
        std::string dosPath;
        ASSERT_TRUE(platform::HostToDosPath(folder + "/" + host, dosPath, false)) << host;
        EXPECT_EQ(dosPath, std::string("C:\\FONTS\\") + dos) << test.what;
        // And back: the 8.3 name, in any case, finds the same host file.
        std::string lower = dosPath;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::string hostPath;
        ASSERT_TRUE(platform::DosToHostPath(lower, hostPath)) << lower;
        EXPECT_EQ(hostPath, folder + "/" + host) << test.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, DosNamesTest, ::testing::ValuesIn(kNamingCases));

// A stored name is taken only as the DOS view writes one: upper case, a
// stem of one to eight characters and an extension of one to three.
TEST(StoredDosName, IsTakenOnlyInTheFormTheViewWrites) {
    const std::pair<std::string, bool> cases[] = {
        {"A", true},           {"FONTNA~1.TTF", true}, {"ABCDEFGH.IJK", true}, {"A.B", true},
        {"$!#%&'()-@^_`{}~", false} /* 16: too long */, {"{}~.@^_", true},
        {"", false},           {"a.TTF", false},       {"A..B", false},        {".TTF", false},
        {"A.", false},         {"ABCDEFGHI", false},   {"A.BCDE", false},      {"A.B.C", false},
        {"A B", false},        {std::string("A\0B", 3), false}, {"A\xC9", false}, {"A/B", false},
    };
    for (const auto& [name, valid] : cases) EXPECT_EQ(platform::dos::IsDosName(name), valid) << name;
}

TEST_F(MachineTest, TenthAliasShortensTheStem) {
    std::string folder = machine.SystemDrive() + "/many";
    for (int i = 1; i <= 10; ++i) WriteHostFile(folder + "/longname" + std::to_string(100 + i) + ".txt", "x");
    std::string dos;
    ASSERT_TRUE(platform::HostToDosPath(folder + "/longname109.txt", dos, false));
    EXPECT_EQ(dos, "C:\\MANY\\LONGNA~9.TXT");
    ASSERT_TRUE(platform::HostToDosPath(folder + "/longname110.txt", dos, false));
    EXPECT_EQ(dos, "C:\\MANY\\LONGN~10.TXT");
}

// Lowest-free-number naming done the plain way: own names first, then each
// remaining host name in byte order takes the first N whose alias is free.
// "taken" holds the names in use before (stored aliases).
std::map<std::string, std::string> PlainNaming(std::vector<std::string> hosts, std::set<std::string> taken) {
    std::sort(hosts.begin(), hosts.end());
    std::map<std::string, std::string> names;
    std::vector<std::string> needAlias;
    for (const std::string& host : hosts) {
        std::string own;
        if (platform::dos::ToDosName(host, own) && taken.insert(own).second)
            names[host] = own;
        else
            needAlias.push_back(host);
    }
    for (const std::string& host : needAlias) {
        std::string stem, ext;
        platform::dos::AliasParts(host, stem, ext);
        for (int n = 1;; ++n) {
            std::string alias = platform::dos::AliasName(stem, ext, n);
            if (taken.insert(alias).second) {
                names[host] = alias;
                break;
            }
        }
    }
    return names;
}

// Many long names sharing their first letters: "NOTOSA~N" and "NOTOSE~N"
// part at one digit and meet as "NOTOS~NN", then "NOTO~NNN", where files
// named so already sit in the way. Every alias is the plain rule's, and the
// same in another process, with the stored aliases or without a change; a
// file sorting first that arrives later takes the lowest free number and
// moves none.
TEST_F(MachineTest, AliasesOfStemsSharingFirstLettersAreTheLowestFree) {
    const std::string folder = machine.SystemDrive() + "/noto";
    std::vector<std::string> hosts = {"NOTOS~12.TTF", "NOTOS~40.TTF", "NOTO~150.TTF", "NotoSansAlone.otf"};
    for (int i = 1; i <= 70; ++i)
        for (const char* family : {"NotoSans-", "NotoSerif-", "NotoSansMono-"}) hosts.push_back(family + std::to_string(i) + ".ttf");
    for (const std::string& host : hosts) WriteHostFile(folder + "/" + host, "x");
    auto namesNow = [&](const std::vector<std::string>& of) {
        std::map<std::string, std::string> names;
        for (const std::string& host : of) {
            std::string dos;
            if (platform::HostToDosPath(folder + "/" + host, dos, false)) names[host] = dos.substr(dos.rfind('\\') + 1);
        }
        return names;
    };
    const std::map<std::string, std::string> expected = PlainNaming(hosts, {});
    ASSERT_EQ(expected.at("NotoSerif-70.ttf").substr(0, 5), "NOTO~") << "the fixture reaches three digits";
    EXPECT_EQ(namesNow(hosts), expected) << "named in this process";

    testhelp::ChildEnd other = testhelp::RunChild([&] {
        platform::ResetMachine();
        return namesNow(hosts) == expected ? 0 : 1;
    });
    EXPECT_EQ(other.exitCode, 0) << "another process sees other aliases";

    platform::ResetMachine();
    const std::vector<std::string> added = {"NotoAaa.ttf", "NotoSans-0.ttf"};
    for (const std::string& host : added) WriteHostFile(folder + "/" + host, "x");
    std::set<std::string> taken;
    for (const auto& pair : expected) taken.insert(pair.second);
    std::map<std::string, std::string> after = PlainNaming(added, taken);
    after.insert(expected.begin(), expected.end());
    std::vector<std::string> all = hosts;
    all.insert(all.end(), added.begin(), added.end());
    EXPECT_EQ(namesNow(all), after) << "after a restart and two new files";
}

TEST_F(MachineTest, ListingComesInTheOrderOfTheDosNames) {
    std::string folder = machine.SystemDrive() + "/list";
    for (const char* name : {"b.ttf", "Zeta Sans.ttf", "a.ttf", "Alpha Sans.ttf"})
        WriteHostFile(folder + "/" + name, "x");
    testhelp::MakeDirs(folder + "/sub");
    std::vector<platform::dos::Listed> entries;
    ASSERT_EQ(platform::dos::List("C:\\LIST", entries), 0);
    std::vector<std::string> names;
    for (const auto& entry : entries) names.push_back(entry.name + (entry.directory ? "/" : ""));
    EXPECT_EQ(names, (std::vector<std::string>{"A.TTF", "ALPHAS~1.TTF", "B.TTF", "SUB/", "ZETASA~1.TTF"}));
}

// Without the read-only attribute (no stat of each entry) a listing holds
// the same entries in the same order, folders and links followed as with
// it; only the read-only mark is missing.
TEST_F(MachineTest, AListingWithoutReadOnlyHoldsTheSameEntries) {
    std::string folder = machine.SystemDrive() + "/list";
    for (const char* name : {"b.ttf", "Zeta Sans.ttf", "a.ttf", "locked.ttf", ".hidden"}) WriteHostFile(folder + "/" + name, "x");
    ASSERT_EQ(chmod((folder + "/locked.ttf").c_str(), 0444), 0);
    testhelp::MakeDirs(folder + "/sub");
    ASSERT_EQ(symlink("sub", (folder + "/linked").c_str()), 0);         // a folder, through a link
    ASSERT_EQ(symlink("a.ttf", (folder + "/also a.ttf").c_str()), 0);   // a file, through a link
    ASSERT_EQ(symlink("/", (folder + "/outside").c_str()), 0);          // out of the drive: left out
    struct Mode {
        bool withReadOnly;
        std::vector<std::string> expected;  // name, "/" for a folder, " r" read-only, " h" hidden
    };
    const Mode modes[] = {
        {true, {"A.TTF", "ALSOA~1.TTF", "B.TTF", "HIDDEN~1 h", "LINKED/", "LOCKED.TTF r", "SUB/", "ZETASA~1.TTF"}},
        {false, {"A.TTF", "ALSOA~1.TTF", "B.TTF", "HIDDEN~1 h", "LINKED/", "LOCKED.TTF", "SUB/", "ZETASA~1.TTF"}},
    };
    for (const Mode& mode : modes) {
        std::vector<platform::dos::Listed> entries;
        ASSERT_EQ(platform::dos::List("C:\\LIST", entries, mode.withReadOnly), 0);
        std::vector<std::string> listed;
        for (const auto& e : entries)
            listed.push_back(e.name + (e.directory ? "/" : "") + (e.readOnly ? " r" : "") + (e.hidden ? " h" : ""));
        EXPECT_EQ(listed, mode.expected) << "with read-only: " << mode.withReadOnly;
    }
}

TEST_F(MachineTest, AnAliasStaysPutWhenAFileSortingFirstArrives) {
    std::string folder = machine.SystemDrive() + "/fonts";
    WriteHostFile(folder + "/fontname2.ttf", "2");
    std::string dos;
    ASSERT_TRUE(platform::HostToDosPath(folder + "/fontname2.ttf", dos, false));
    EXPECT_EQ(dos, "C:\\FONTS\\FONTNA~1.TTF");
    // The new file is seen (the cached listing noticed it) under a new alias.
    WriteHostFile(folder + "/fontname1.ttf", "1");
    ASSERT_TRUE(platform::HostToDosPath(folder + "/fontname1.ttf", dos, false));
    EXPECT_EQ(dos, "C:\\FONTS\\FONTNA~2.TTF");
    ASSERT_TRUE(platform::HostToDosPath(folder + "/fontname2.ttf", dos, false));
    EXPECT_EQ(dos, "C:\\FONTS\\FONTNA~1.TTF");
}

// A one-shot tool's kept listings: others' changes after the listing go
// unseen, the program's own file calls are seen at once, and a reset
// machine watches again. A long name not in the listing has no DOS path.
TEST_F(MachineTest, KeptListingsSeeOnlyTheProgramsOwnChanges) {
    platform::KeepFolderListings();
    std::string folder = machine.SystemDrive() + "/fonts";
    WriteHostFile(folder + "/fontname2.ttf", "2");
    std::string dos;
    ASSERT_TRUE(platform::HostToDosPath(folder + "/fontname2.ttf", dos, false));
    EXPECT_EQ(dos, "C:\\FONTS\\FONTNA~1.TTF");
    WriteHostFile(folder + "/fontname1.ttf", "1");
    EXPECT_FALSE(platform::HostToDosPath(folder + "/fontname1.ttf", dos, false)) << "the kept listing was read again";

    HFILE made = _lcreat("C:\\FONTS\\MADE.TTF", 0);
    ASSERT_NE(made, HFILE_ERROR);
    _lclose(made);
    HFILE opened = _lopen("C:\\FONTS\\MADE.TTF", OF_READ);
    EXPECT_NE(opened, HFILE_ERROR);
    _lclose(opened);
    ASSERT_TRUE(platform::HostToDosPath(folder + "/fontname1.ttf", dos, false))
        << "the program's own change did not refresh the folder";
    EXPECT_EQ(dos, "C:\\FONTS\\FONTNA~2.TTF");

    platform::ResetMachine();
    WriteHostFile(folder + "/fontname0.ttf", "0");
    ASSERT_TRUE(platform::HostToDosPath(folder + "/fontname0.ttf", dos, false));
    EXPECT_EQ(dos, "C:\\FONTS\\FONTNA~3.TTF");
    WriteHostFile(folder + "/fontname00.ttf", "00");
    ASSERT_TRUE(platform::HostToDosPath(folder + "/fontname00.ttf", dos, false))
        << "after a reset, others' changes are seen again";
    EXPECT_EQ(dos, "C:\\FONTS\\FONTNA~4.TTF");
}

}  // namespace
