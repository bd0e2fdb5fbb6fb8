// Resolving DOS paths: case, separators, "." and "..", DOS's limits, invalid
// names, drives, links out of a drive and entries that are not files.
#include <platform_ext.h>
#include <windows.h>

#include "dos/DosMachine.h"
#include "tests/helpers/TempMachine.h"

#include <chrono>
#include <cstdio>
#include <future>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testhelp::HostExists;
using testhelp::MachineTest;
using testhelp::MakeDirs;
using testhelp::ReadHostFile;
using testhelp::WriteHostFile;

class ResolveTest : public MachineTest {
protected:
    void SetUp() override {
        WriteHostFile(machine.SystemDrive() + "/fonts/serif.ttf", "serif");
        WriteHostFile(machine.SystemDrive() + "/fonts/Long Name.ttf", "long");
    }
    std::string HostOf(const std::string& dos, int* error = nullptr) {
        std::string host;
        return platform::DosToHostPath(dos, host, error) ? host : "<" + std::to_string(error ? *error : -1) + ">";
    }
    std::string C(const std::string& rest) { return machine.SystemDrive() + rest; }
};

TEST_F(ResolveTest, SpellingsOfTheSamePath) {
    const char* spellings[] = {
        "C:\\FONTS\\SERIF.TTF", "c:\\fonts\\serif.ttf", "C:/Fonts/Serif.Ttf", "C:\\FONTS\\.\\SERIF.TTF",
        "C:\\WINDOWS\\..\\FONTS\\SERIF.TTF", "C:\\..\\..\\FONTS\\SERIF.TTF", "C:\\FONTS\\SERIF.TTF.",
    };
    for (const char* path : spellings) EXPECT_EQ(HostOf(path), C("/fonts/serif.ttf")) << path;
    EXPECT_EQ(HostOf("c:\\fonts\\longna~1.ttf"), C("/fonts/Long Name.ttf"));
    DOSREGS select{0x0E00, 0, 0, 2, nullptr, nullptr, FALSE};
    DOS3Call(&select);
    DOSREGS change{0x3B00, 0, 0, 0, const_cast<char*>("C:\\FONTS"), nullptr, FALSE};
    DOS3Call(&change);
    ASSERT_FALSE(change.carry);
    EXPECT_EQ(HostOf("serif.ttf"), C("/fonts/serif.ttf"));
    EXPECT_EQ(HostOf("C:SERIF.TTF"), C("/fonts/serif.ttf"));
    EXPECT_EQ(HostOf("..\\WINDOWS"), C("/windows"));
    EXPECT_EQ(HostOf("\\TEMP"), C("/temp"));
}

TEST_F(ResolveTest, CanonicalDosPath) {
    platform::dos::Resolved file = platform::dos::Resolve("c:/fonts/../fonts/longna~1.ttf", platform::dos::Need::Existing);
    EXPECT_EQ(file.error, 0);
    EXPECT_EQ(file.dos, "C:\\FONTS\\LONGNA~1.TTF");
    EXPECT_EQ(file.kind, platform::dos::Kind::File);
    platform::dos::Resolved fresh = platform::dos::Resolve("C:\\TEMP\\New.Fot", platform::dos::Need::Creatable);
    EXPECT_EQ(fresh.error, 0);
    EXPECT_EQ(fresh.host, C("/temp/new.fot")) << "new entries are lower case on the host";
    EXPECT_EQ(fresh.kind, platform::dos::Kind::Missing);
    platform::dos::Resolved root = platform::dos::Resolve("C:\\", platform::dos::Need::Existing);
    EXPECT_EQ(root.kind, platform::dos::Kind::Directory);
    EXPECT_EQ(root.host, machine.SystemDrive());
}

struct BadPath {
    const char* path;
    int error;
};

const BadPath kBadPaths[] = {
    {"C:\\FONTS\\MISSING.TTF", DOSERR_FILE_NOT_FOUND},
    {"C:\\NOFOLDER\\SERIF.TTF", DOSERR_PATH_NOT_FOUND},
    {"C:\\FONTS\\SERIF.TTF\\X", DOSERR_PATH_NOT_FOUND},  // a file used as a folder
    {"C:\\FONTS\\SERIF.TTF\\", DOSERR_PATH_NOT_FOUND},   // a file named as a folder
    {"Q:\\FILE.TXT", DOSERR_INVALID_DRIVE},
    {"1:\\FILE.TXT", DOSERR_INVALID_DRIVE},
    {"", DOSERR_FILE_NOT_FOUND},
    {"C:\\FONTS\\*.TTF", DOSERR_FILE_NOT_FOUND},
    {"C:\\FONTS\\SER?F.TTF", DOSERR_FILE_NOT_FOUND},
    {"C:\\FONTS\\A B.TTF", DOSERR_FILE_NOT_FOUND},
    {"C:\\FONTS\\A+B.TTF", DOSERR_FILE_NOT_FOUND},
    {"C:\\FONTS\\A,B", DOSERR_FILE_NOT_FOUND},
    {"C:\\FONTS\\A;B", DOSERR_FILE_NOT_FOUND},
    {"C:\\FONTS\\A=B", DOSERR_FILE_NOT_FOUND},
    {"C:\\FONTS\\A[B]", DOSERR_FILE_NOT_FOUND},
    {"C:\\FONTS\\A|B", DOSERR_FILE_NOT_FOUND},
    {"C:\\FONTS\\A\"B", DOSERR_FILE_NOT_FOUND},
    {"C:\\FONTS\\A<B>", DOSERR_FILE_NOT_FOUND},
    {"C:\\FONTS\\A:B", DOSERR_FILE_NOT_FOUND},
    {"C:\\FONTS\\CAF\xc9.TTF", DOSERR_FILE_NOT_FOUND},
    {"C:\\FONTS\\LONGFILENAME.TTF", DOSERR_FILE_NOT_FOUND},
    {"C:\\FONTS\\SERIF.TTFX", DOSERR_FILE_NOT_FOUND},
    {"C:\\FONTS\\A.B.C", DOSERR_FILE_NOT_FOUND},
    {"C:\\FONTS\\.TTF", DOSERR_FILE_NOT_FOUND},
    {"C:\\FONTS\\...", DOSERR_FILE_NOT_FOUND},
    {"C:\\FO*TS\\SERIF.TTF", DOSERR_PATH_NOT_FOUND},
    {"C:\\FONTS\\\\SERIF.TTF", DOSERR_PATH_NOT_FOUND},
    {"C:\\LONGFOLDERNAME\\SERIF.TTF", DOSERR_PATH_NOT_FOUND},
};

TEST_F(ResolveTest, BadPathsFailWithDosErrorsAndCreateNothing) {
    for (const BadPath& bad : kBadPaths) {
        platform::dos::Resolved file = platform::dos::Resolve(bad.path, platform::dos::Need::Existing);
        EXPECT_EQ(file.error, bad.error) << bad.path;
        EXPECT_EQ(file.host, "") << bad.path;
        EXPECT_EQ(_lopen(bad.path, OF_READ), HFILE_ERROR) << bad.path;
    }
    // _lcreat of the invalid names made nothing on the host.
    for (const BadPath& bad : kBadPaths) {
        if (std::string(bad.path) != "C:\\FONTS\\MISSING.TTF") {
            EXPECT_EQ(_lcreat(bad.path, 0), HFILE_ERROR) << bad.path;
        }
    }
    std::vector<platform::dos::Listed> entries;
    ASSERT_EQ(platform::dos::List("C:\\FONTS", entries), 0);
    EXPECT_EQ(entries.size(), 2u);
}

// Builds "C:" + folders of the given name lengths on the host.
std::string MakeNested(const std::string& root, const std::vector<std::string>& names) {
    std::string dos = "C:", host = root;
    for (const std::string& name : names) {
        dos += "\\" + name;
        host += "/" + name;
    }
    MakeDirs(host);
    return dos;
}

TEST_F(ResolveTest, DosPathLimits) {
    // Six folders of 8 characters and one of "ABCDEFG.I" make a directory of
    // exactly 64 characters; with a full 8.3 name the path is 79 long.
    std::vector<std::string> folders(6, "ABCDEFGH");
    folders.push_back("ABCDEFG.I");
    std::string dir = MakeNested(machine.SystemDrive(), folders);
    ASSERT_EQ(dir.size() - 2, 64u);
    std::string host;
    EXPECT_TRUE(platform::DosToHostPath(dir + "\\ABCDEFGH.TXT", host)) << "79 characters";
    int error = 0;
    EXPECT_FALSE(platform::DosToHostPath(dir + "\\ABCDEFGH.TXTX", host, &error));
    // One more character of directory: the path fails, however it is spelt.
    folders.back() = "ABCDEFG.IJ";
    dir = MakeNested(machine.SystemDrive(), folders);
    EXPECT_FALSE(platform::DosToHostPath(dir + "\\A.TXT", host, &error));
    EXPECT_EQ(error, DOSERR_PATH_NOT_FOUND);
    EXPECT_EQ(_lcreat((dir + "\\A.TXT").c_str(), 0), HFILE_ERROR);
    // A spelling longer than DOS's path buffer fails even when it is short canonically.
    std::string padded = "C:\\";
    while (padded.size() < 130) padded += ".\\";
    EXPECT_FALSE(platform::DosToHostPath(padded + "WINDOWS", host, &error));
    EXPECT_EQ(error, DOSERR_PATH_NOT_FOUND);
}

TEST_F(ResolveTest, LinksOutOfTheDriveAreNotFollowed) {
    WriteHostFile(machine.Host("outside/secret.txt"), "secret");
    ASSERT_EQ(symlink(machine.Host("outside/secret.txt").c_str(), C("/fonts/secret.ttf").c_str()), 0);
    ASSERT_EQ(symlink(machine.Host("outside").c_str(), C("/out").c_str()), 0);
    ASSERT_EQ(symlink(C("/fonts").c_str(), C("/fonts2").c_str()), 0);
    ASSERT_EQ(symlink("serif.ttf", C("/fonts/alias.ttf").c_str()), 0);
    ASSERT_EQ(symlink(C("/nowhere").c_str(), C("/fonts/dangling.ttf").c_str()), 0);
    int error = 0;
    EXPECT_EQ(HostOf("C:\\FONTS\\SECRET.TTF", &error), "<5>") << "the name is taken";
    EXPECT_EQ(HostOf("C:\\OUT\\SECRET.TXT", &error), "<3>");
    EXPECT_EQ(_lopen("C:\\FONTS\\SECRET.TTF", OF_READ), HFILE_ERROR);
    EXPECT_EQ(_lcreat("C:\\FONTS\\SECRET.TTF", 0), HFILE_ERROR);
    EXPECT_EQ(ReadHostFile(machine.Host("outside/secret.txt")), "secret") << "the target was not touched";
    EXPECT_EQ(_lcreat("C:\\FONTS\\DANGLING.TTF", 0), HFILE_ERROR);
    EXPECT_FALSE(HostExists(C("/nowhere")));
    // Links inside the drive are followed.
    EXPECT_EQ(HostOf("C:\\FONTS2\\SERIF.TTF"), C("/fonts2/serif.ttf"));
    HFILE file = _lopen("C:\\FONTS\\ALIAS.TTF", OF_READ);
    ASSERT_NE(file, HFILE_ERROR);
    char text[8] = {};
    EXPECT_EQ(_lread(file, text, sizeof(text)), 5u);
    EXPECT_STREQ(text, "serif");
    _lclose(file);
    std::vector<platform::dos::Listed> entries;
    ASSERT_EQ(platform::dos::List("C:\\FONTS", entries), 0);
    std::vector<std::string> names;
    for (const auto& entry : entries) names.push_back(entry.name);
    EXPECT_EQ(names, (std::vector<std::string>{"ALIAS.TTF", "LONGNA~1.TTF", "SERIF.TTF"}));
}

TEST_F(ResolveTest, ChangesMadeOnTheHostAreSeenAtOnce) {
    WriteHostFile(C("/a/b/old.txt"), "old");
    EXPECT_EQ(HostOf("C:\\A\\B\\OLD.TXT"), C("/a/b/old.txt"));
    std::string dos;
    ASSERT_TRUE(platform::HostToDosPath(C("/a/b/old.txt"), dos, false));
    // The folder moves away and a new one takes its name: the listings
    // cached below the old folder must not answer for the new one.
    ASSERT_EQ(rename(C("/a").c_str(), C("/a2").c_str()), 0);
    WriteHostFile(C("/a/b/new.txt"), "new");
    int error = 0;
    EXPECT_EQ(platform::dos::Resolve("C:\\A\\B\\OLD.TXT", platform::dos::Need::Existing).error,
              DOSERR_FILE_NOT_FOUND);
    EXPECT_EQ(HostOf("C:\\A\\B\\NEW.TXT", &error), C("/a/b/new.txt"));
    EXPECT_EQ(HostOf("C:\\A2\\B\\OLD.TXT", &error), C("/a2/b/old.txt"));
    ASSERT_TRUE(platform::HostToDosPath(C("/a/b/new.txt"), dos, false));
    EXPECT_EQ(dos, "C:\\A\\B\\NEW.TXT");
    ASSERT_TRUE(platform::HostToDosPath(C("/a2/b/old.txt"), dos, false));
    EXPECT_EQ(dos, "C:\\A2\\B\\OLD.TXT");
    ASSERT_EQ(unlink(C("/a/b/new.txt").c_str()), 0);
    EXPECT_EQ(platform::dos::Resolve("C:\\A\\B\\NEW.TXT", platform::dos::Need::Existing).error,
              DOSERR_FILE_NOT_FOUND);
}

// A folder's alias moves to a new sibling sorting first: paths through it,
// either way, follow at once, however recently the same folder was walked.
// Renamed on the host, a folder's old name is gone and frees its alias,
// which the new name takes: paths through the alias lead to the folder as it
// is now, not through a remembered walk.
TEST_F(ResolveTest, PathsThroughAnAliasedFolderFollowItsNewAlias) {
    WriteHostFile(C("/fonts/Long Folder Name/a.ttf"), "a");
    WriteHostFile(C("/fonts/Long Folder Other/a.ttf"), "other");
    EXPECT_EQ(HostOf("C:\\FONTS\\LONGFO~1\\A.TTF"), C("/fonts/Long Folder Name/a.ttf"));
    std::string dos;
    ASSERT_TRUE(platform::HostToDosPath(C("/fonts/Long Folder Name/a.ttf"), dos, false));
    EXPECT_EQ(dos, "C:\\FONTS\\LONGFO~1\\A.TTF");

    ASSERT_EQ(rename(C("/fonts/Long Folder Name").c_str(), C("/fonts/Long Folder Aaa").c_str()), 0);
    EXPECT_EQ(HostOf("C:\\FONTS\\LONGFO~1\\A.TTF"), C("/fonts/Long Folder Aaa/a.ttf"));
    ASSERT_TRUE(platform::HostToDosPath(C("/fonts/Long Folder Other/a.ttf"), dos, false));
    EXPECT_EQ(dos, "C:\\FONTS\\LONGFO~2\\A.TTF");
}

// Runs an open that must not block; a blocked open is released by opening
// the FIFO's other end, so the test fails instead of hanging.
template <typename Call>
int WithoutBlocking(const std::string& fifo, Call call) {
    auto result = std::async(std::launch::async, call);
    if (result.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
        ADD_FAILURE() << "the open blocked on a FIFO";
        int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        result.wait();
        close(writer);
        close(reader);
    }
    return result.get();
}

TEST_F(ResolveTest, FifoNamedLikeAFontIsNeverOpened) {
    std::string fifo = C("/fonts/fake.ttf");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
    EXPECT_EQ(WithoutBlocking(fifo, [] { return static_cast<int>(_lopen("C:\\FONTS\\FAKE.TTF", OF_READ)); }),
              HFILE_ERROR);
    EXPECT_EQ(WithoutBlocking(fifo, [] { return static_cast<int>(_lcreat("C:\\FONTS\\FAKE.TTF", 0)); }),
              HFILE_ERROR);
    std::vector<platform::dos::Listed> entries;
    ASSERT_EQ(platform::dos::List("C:\\FONTS", entries), 0);
    EXPECT_EQ(entries.size(), 2u) << "the FIFO is not listed";
    DOSREGS regs{0x4100, 0, 0, 0, const_cast<char*>("C:\\FONTS\\FAKE.TTF"), nullptr, FALSE};
    DOS3Call(&regs);
    EXPECT_TRUE(regs.carry);
    EXPECT_TRUE(HostExists(fifo));
}

}  // namespace
