// The DOS view of a folder after the platform's own changes in it: a file it
// makes or deletes there is seen at once, changes others make at the same
// time are never taken for its own, and links and names in the folder stay
// as a fresh listing gives them.
#include <platform_ext.h>
#include <windows.h>

#include "dos/DosMachine.h"
#include "tests/helpers/TempMachine.h"

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using testhelp::MachineTest;
using testhelp::ReadHostFile;
using testhelp::WriteHostFile;

class OwnChangesTest : public MachineTest {
protected:
    std::string folder;
    void SetUp() override {
        MachineTest::SetUp();
        folder = machine.SystemDrive() + "/tmp";
        testhelp::MakeDirs(folder);
    }
    // The folder's DOS names, in their order.
    static std::vector<std::string> Names() {
        std::vector<platform::dos::Listed> entries;
        EXPECT_EQ(platform::dos::List("C:\\TMP", entries), 0);
        std::vector<std::string> names;
        for (const auto& entry : entries) names.push_back(entry.name);
        return names;
    }
    static bool Make(const char* path) {
        HFILE file = _lcreat(path, 0);
        if (file == HFILE_ERROR) return false;
        _lclose(file);
        return true;
    }
    static bool Delete(const char* path) {
        DOSREGS regs{};
        regs.ax = 0x4100;
        regs.dsdx = const_cast<char*>(path);
        DOS3Call(&regs);
        return !regs.carry;
    }
    std::string Host(const char* name) const { return folder + "/" + name; }
};

using NameList = std::vector<std::string>;

TEST_F(OwnChangesTest, OwnFilesAreSeenAtOnceAndOthersChangesStillCount) {
    WriteHostFile(Host("first.txt"), "1");
    EXPECT_EQ(Names(), (NameList{"FIRST.TXT"}));
    ASSERT_TRUE(Make("C:\\TMP\\MADE.TXT"));
    EXPECT_EQ(Names(), (NameList{"FIRST.TXT", "MADE.TXT"}));
    // Another process's file, made right after the platform's own.
    ASSERT_TRUE(Make("C:\\TMP\\SECOND.TXT"));
    WriteHostFile(Host("other.txt"), "o");
    EXPECT_EQ(Names(), (NameList{"FIRST.TXT", "MADE.TXT", "OTHER.TXT", "SECOND.TXT"}));
    ASSERT_TRUE(Delete("C:\\TMP\\MADE.TXT"));
    EXPECT_EQ(Names(), (NameList{"FIRST.TXT", "OTHER.TXT", "SECOND.TXT"}));
    // Another process removes a file the platform has just made.
    ASSERT_TRUE(Make("C:\\TMP\\GONE.TXT"));
    ASSERT_EQ(unlink(Host("gone.txt").c_str()), 0);
    EXPECT_EQ(Names(), (NameList{"FIRST.TXT", "OTHER.TXT", "SECOND.TXT"}));
    HFILE gone = _lopen("C:\\TMP\\GONE.TXT", OF_READ);
    EXPECT_EQ(gone, HFILE_ERROR);
    if (gone != HFILE_ERROR) _lclose(gone);
    // And makes one of the name the platform has just deleted.
    ASSERT_TRUE(Delete("C:\\TMP\\SECOND.TXT"));
    WriteHostFile(Host("second.txt"), "again");
    EXPECT_EQ(Names(), (NameList{"FIRST.TXT", "OTHER.TXT", "SECOND.TXT"}));
}

// A folder with a long name keeps its aliases as they were given, whatever
// the platform makes beside it.
TEST_F(OwnChangesTest, AliasesStayAsTheyWereAmongOwnChanges) {
    WriteHostFile(Host("Long Font Name.ttf"), "L");
    EXPECT_EQ(Names(), (NameList{"LONGFO~1.TTF"}));
    ASSERT_TRUE(Make("C:\\TMP\\LONGFO~2.TTF"));
    WriteHostFile(Host("Long Font Name 2.ttf"), "L2");
    EXPECT_EQ(Names(), (NameList{"LONGFO~1.TTF", "LONGFO~2.TTF", "LONGFO~3.TTF"}));
    ASSERT_TRUE(Delete("C:\\TMP\\LONGFO~2.TTF"));
    EXPECT_EQ(Names(), (NameList{"LONGFO~1.TTF", "LONGFO~3.TTF"}));
}

// Entries move in the listing as others are made and deleted: each link that
// was followed before still leads to its own file, and every name is found
// after many changes. The host lists entries in an order of its own, so the
// deleted files are many: some come before the links.
TEST_F(OwnChangesTest, LinksAndNamesHoldThroughManyChanges) {
    constexpr int kLinks = 12, kOld = 12;
    auto read = [](const std::string& path) {
        char buffer[32] = "";
        HFILE file = _lopen(path.c_str(), OF_READ);
        if (file == HFILE_ERROR) return std::string("(none)");
        UINT got = _lread(file, buffer, sizeof buffer - 1);
        _lclose(file);
        return std::string(buffer, got == static_cast<UINT>(HFILE_ERROR) ? 0 : got);
    };
    std::set<std::string> kept;
    for (int i = 0; i < kLinks; ++i) {
        std::string n = std::to_string(i);
        WriteHostFile(Host(("t" + n + ".txt").c_str()), "target " + n);
        ASSERT_EQ(symlink(("t" + n + ".txt").c_str(), Host(("l" + n + ".txt").c_str()).c_str()), 0);
        kept.insert("T" + n + ".TXT");
        kept.insert("L" + n + ".TXT");
    }
    for (int i = 0; i < kOld; ++i) WriteHostFile(Host(("old" + std::to_string(i) + ".txt").c_str()), "old");
    auto linksLeadHome = [&] {
        for (int i = 0; i < kLinks; ++i)
            EXPECT_EQ(read("C:\\TMP\\L" + std::to_string(i) + ".TXT"), "target " + std::to_string(i));
    };
    linksLeadHome();
    for (int i = 0; i < kOld; ++i) ASSERT_TRUE(Delete(("C:\\TMP\\OLD" + std::to_string(i) + ".TXT").c_str()));
    linksLeadHome();
    for (int i = 0; i < 300; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "F%03d.TMP", i % 7);
        std::string path = std::string("C:\\TMP\\") + name;
        ASSERT_TRUE(Make(path.c_str())) << i;
        kept.insert(name);
        if (i % 3 != 2) {
            ASSERT_TRUE(Delete(path.c_str())) << i;
            kept.erase(name);
        }
    }
    linksLeadHome();
    const NameList expected(kept.begin(), kept.end());
    EXPECT_EQ(Names(), expected);
    platform::ResetMachine();  // the folder read afresh
    EXPECT_EQ(Names(), expected);
}

}  // namespace
