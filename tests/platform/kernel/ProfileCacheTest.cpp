// The profile functions keep a file's parsed text between calls: every way
// another process (or a hand) can change the file between two calls must be
// seen at the second, both right after the file was written (within one tick
// of the file clock, where times alone cannot tell two writes apart) and once
// the clock has moved on; and writes of this process and of others must meet.
#include "tests/helpers/TempMachine.h"

#include <platform_ext.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <thread>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char kIni[] = "GLYVANT.INI";
// Both texts have the same size, so only the identity of the file tells them apart.
const char kOne[] = "[S]\r\nK=one\r\n";
const char kTwo[] = "[S]\r\nK=two\r\n";

// Rewrites the file in place: same inode, new contents.
void WriteInPlace(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Gives the file the modification time it had before (as a copy tool would).
void KeepTimes(const std::string& path, const std::function<void()>& change) {
    struct stat before {};
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    change();
    struct timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// Replaces the file by a new one renamed over it, as an editor saves.
void ReplaceByRename(const std::string& path, const std::string& bytes) {
    testhelp::WriteHostFile(path + ".new", bytes);
    ASSERT_EQ(std::rename((path + ".new").c_str(), path.c_str()), 0);
}

struct Change {
    const char* name;
    // Turns the profile at path, holding kOne, into what `expected` says.
    void (*apply)(const std::string& path);
    const char* expected;  // K's value afterwards
    bool writable;         // whether a write can replace the file afterwards
};

const Change kChanges[] = {
    {"InPlaceSameSize", [](const std::string& p) { WriteInPlace(p, kTwo); }, "two", true},
    {"InPlaceSameSizeAndTime", [](const std::string& p) { KeepTimes(p, [&] { WriteInPlace(p, kTwo); }); }, "two", true},
    {"RenamedOverSameSize", [](const std::string& p) { ReplaceByRename(p, kTwo); }, "two", true},
    {"RenamedOverSameSizeAndTime", [](const std::string& p) { KeepTimes(p, [&] { ReplaceByRename(p, kTwo); }); },
     "two", true},
    {"Removed", [](const std::string& p) { ASSERT_EQ(unlink(p.c_str()), 0); }, "default", true},
    {"ReplacedByAFolder",
     [](const std::string& p) {
         ASSERT_EQ(unlink(p.c_str()), 0);
         ASSERT_EQ(mkdir(p.c_str(), 0755), 0);
     },
     "default", false},
    {"LinkPointedElsewhere",
     [](const std::string& p) {
         testhelp::WriteHostFile(p + ".b", kTwo);
         ASSERT_EQ(unlink(p.c_str()), 0);
         ASSERT_EQ(symlink((p + ".b").c_str(), p.c_str()), 0);
     },
     "two", true},
    {"MadeUnreadable", [](const std::string& p) { ASSERT_EQ(chmod(p.c_str(), 0), 0); }, "default", false},
};

class ProfileCacheTest : public testhelp::MachineTest {
protected:
    void SetUp() override { SetErrorMode(SEM_FAILCRITICALERRORS); }

public:
    std::string HostIni() const { return machine.SystemDrive() + "/windows/glyvant.ini"; }

    static std::string Read(LPCSTR key = "K") {
        char buffer[64];
        int count = GetPrivateProfileString("S", key, "default", buffer, sizeof buffer, kIni);
        return std::string(buffer, static_cast<size_t>(count));
    }

    // Long enough for the coarse clock files are stamped with to tick.
    static void LetTheClockMove() { std::this_thread::sleep_for(std::chrono::milliseconds(50)); }
};

struct ChangeCase {
    Change change;
    bool clockMoved;  // the first read comes a while after the file was written
};

void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.change.name << (c.clockMoved ? ", later" : ", right after");
}

class ProfileChangeSeen : public ProfileCacheTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ProfileChangeSeen, AtTheNextCall) {
    const ChangeCase& c = GetParam();
    if (std::string(c.change.name) == "MadeUnreadable" && geteuid() == 0) GTEST_SKIP() << "root reads any file";
    testhelp::WriteHostFile(HostIni(), kOne);
    if (c.clockMoved) LetTheClockMove();
    ASSERT_EQ(Read(), "one");
    ASSERT_EQ(Read(), "one");  // kept now, if it ever is
    c.change.apply(HostIni());
    EXPECT_EQ(Read(), c.change.expected);
    chmod(HostIni().c_str(), 0644);
}

// A write of the value read before the change is no write of an unchanged
// value: the file does not hold it any more, and it must be written.
TEST_P(ProfileChangeSeen, ByAWriteOfTheValueReadBefore) {
    const ChangeCase& c = GetParam();
    if (std::string(c.change.name) == "MadeUnreadable" && geteuid() == 0) GTEST_SKIP() << "root reads any file";
    testhelp::WriteHostFile(HostIni(), kOne);
    if (c.clockMoved) LetTheClockMove();
    ASSERT_EQ(Read(), "one");
    ASSERT_EQ(Read(), "one");
    c.change.apply(HostIni());
    EXPECT_EQ(WritePrivateProfileString("S", "K", "one", kIni) != FALSE, c.change.writable);
    chmod(HostIni().c_str(), 0644);
    EXPECT_EQ(Read(), c.change.writable ? "one" : c.change.expected);
}

std::vector<ChangeCase> AllChangeCases() {
    std::vector<ChangeCase> cases;
    for (const Change& change : kChanges)
        for (bool moved : {false, true}) cases.push_back({change, moved});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Changes, ProfileChangeSeen, ::testing::ValuesIn(AllChangeCases()),
                         [](const ::testing::TestParamInfo<ChangeCase>& info) {
                             return std::string(info.param.change.name) +
                                    (info.param.clockMoved ? "Later" : "RightAfter");
                         });

TEST_F(ProfileCacheTest, AMissingFileMadeIsSeen) {
    ASSERT_EQ(Read(), "default");
    testhelp::WriteHostFile(HostIni(), kOne);
    EXPECT_EQ(Read(), "one");
}

// This process's write is read back, and a change another makes to the
// written file right after it (same size, same tick) is seen too.
TEST_F(ProfileCacheTest, OwnWritesAndTheirChangesAreSeen) {
    testhelp::WriteHostFile(HostIni(), kOne);
    ASSERT_EQ(Read(), "one");
    ASSERT_TRUE(WritePrivateProfileString("S", "K", "six", kIni));
    EXPECT_EQ(Read(), "six");
    WriteInPlace(HostIni(), "[S]\r\nK=ten\r\n");
    EXPECT_EQ(Read(), "ten");
    // The edit starts from the file as it is now, not as this process left it.
    ASSERT_TRUE(WritePrivateProfileString("S", "L", "1", kIni));
    EXPECT_EQ(testhelp::ReadHostFile(HostIni()), "[S]\r\nK=ten\r\nL=1\r\n");
}

// Waits for a child with a time-out, so a hang fails instead of stalling.
bool ChildSucceeded(pid_t pid) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Two processes, each with its own kept text, take turns writing the same
// key with values of one size; each sees the other's last write at once.
TEST_F(ProfileCacheTest, TwoProcessesSeeEachOthersWrites) {
    testhelp::WriteHostFile(HostIni(), kOne);
    ASSERT_EQ(Read(), "one");
    int toChild[2], toParent[2];
    ASSERT_EQ(pipe(toChild), 0);
    ASSERT_EQ(pipe(toParent), 0);
    constexpr int kTurns = 20;
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        bool ok = Read() == "one";
        for (int turn = 0; turn < kTurns && ok; ++turn) {
            char go = 0;
            ok = read(toChild[0], &go, 1) == 1 && Read() == "p" + std::to_string(turn % 10) &&
                 WritePrivateProfileString("S", "K", ("c" + std::to_string(turn % 10)).c_str(), kIni) &&
                 write(toParent[1], &go, 1) == 1;
        }
        _exit(ok ? 0 : 1);
    }
    close(toChild[0]);  // a child that ends early ends the parent's reads too
    close(toParent[1]);
    bool ok = true;
    for (int turn = 0; turn < kTurns && ok; ++turn) {
        char go = 1;
        ok = WritePrivateProfileString("S", "K", ("p" + std::to_string(turn % 10)).c_str(), kIni) &&
             write(toChild[1], &go, 1) == 1 && read(toParent[0], &go, 1) == 1;
        EXPECT_EQ(Read(), "c" + std::to_string(turn % 10)) << "turn " << turn;
    }
    close(toChild[1]);  // a child still waiting ends
    EXPECT_TRUE(ok);
    EXPECT_TRUE(ChildSucceeded(pid));
    close(toParent[0]);
}

}  // namespace
