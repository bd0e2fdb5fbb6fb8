// The record of the folders the platform made temporary files in: a folder
// written to by a run that was killed is swept at the next start, whichever
// folder it is; a running process's files stay, and so does its line; a
// record that is damaged, too large or names a folder outside the drives
// makes the start sweep nothing it names.
#include <platform_ext.h>
#include <windows.h>

#include "tests/helpers/ChildProcess.h"
#include "tests/helpers/TempMachine.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

using testhelp::HostExists;
using testhelp::ReadHostFile;
using testhelp::WriteHostFile;
namespace fs = std::filesystem;

// What DOS function 5Ah names its files: "~g", six hex digits of the pid.
std::string DosTempName(pid_t pid, unsigned counter) {
    char name[16];
    std::snprintf(name, sizeof name, "~g%06x.%03x", static_cast<unsigned>(pid) & 0xFFFFFF, counter);
    return name;
}

// Makes a file under a name of its own in a DOS folder and keeps it open.
HFILE MakeTemp(const char* folder) {
    char dir[96];
    std::snprintf(dir, sizeof dir, "%s", folder);
    DOSREGS regs{};
    regs.ax = 0x5A00;
    regs.dsdx = dir;
    DOS3Call(&regs);
    return regs.carry ? HFILE_ERROR : HFILE(regs.ax);
}

pid_t DeadPid() {
    pid_t pid = testhelp::StartChild([] { return 0; });
    testhelp::WaitChild(pid);
    return pid;
}

class TempFolderRecordTest : public testhelp::MachineTest {
protected:
    void SetUp() override {
        testhelp::MakeDirs(machine.Host("d/fonts"));
        testhelp::MakeDirs(machine.Host("outside"));
        machine.SetEnv("GLYVANT_DRIVE_D", machine.Host("d").c_str());
        // Only C:, D: and F: are left: a folder can lie outside every drive.
        machine.SetEnv("GLYVANT_DRIVE_Z", "");
        machine.SetEnv("GLYVANT_DRIVE_H", "");
    }
    std::string Record() const { return machine.Host("glyvant/tempdirs"); }
};

TEST_F(TempFolderRecordTest, AKilledRunsTemporariesGoAtTheNextStartAndARunningOnesStay) {
    HFILE mine = MakeTemp("D:\\FONTS\\");
    ASSERT_NE(mine, HFILE_ERROR);
    // A child makes a file in D:\FONTS\ and one at C:'s root and dies without
    // a word, as a run killed during an install would.
    pid_t child = testhelp::StartChild([] {
        return MakeTemp("D:\\FONTS\\") != HFILE_ERROR && MakeTemp("C:\\") != HFILE_ERROR ? 0 : 1;
    });
    ASSERT_EQ(testhelp::WaitChild(child).exitCode, 0);
    std::string live = machine.Host("d/fonts/" + DosTempName(getpid(), 0));
    std::string dead = machine.Host("d/fonts/" + DosTempName(child, 1));
    std::string deadAtRoot = machine.SystemDrive() + "/" + DosTempName(child, 2);
    ASSERT_TRUE(HostExists(live));
    ASSERT_TRUE(HostExists(dead));
    ASSERT_TRUE(HostExists(deadAtRoot));

    platform::RemoveStaleTempFiles();
    EXPECT_FALSE(HostExists(dead));
    EXPECT_FALSE(HostExists(deadAtRoot));
    EXPECT_TRUE(HostExists(live)) << "this process runs";
    std::string kept = ReadHostFile(Record());
    EXPECT_EQ(kept, std::to_string(getpid()) + " " + machine.Host("d/fonts") + "\n")
        << "the dead child's folders are dropped, the running process's stays";

    platform::RemoveStaleTempFiles();
    EXPECT_TRUE(HostExists(live));
    EXPECT_EQ(ReadHostFile(Record()), kept) << "a second start changes nothing";
    _lclose(mine);
}

// Records that must not lead the sweep anywhere: each names a folder that
// holds a stale file; the file stays, and the record no longer names it.
struct BadRecord {
    const char* what;
    std::string (*bytes)(const std::string& pid, const std::string& inside, const std::string& outside);
};

const BadRecord kBadRecords[] = {
    {"a folder outside every drive", [](const std::string& pid, const std::string&, const std::string& out) {
         return pid + " " + out + "\n";
     }},
    {"a link inside a drive to a folder outside", [](const std::string& pid, const std::string& in, const std::string&) {
         return pid + " " + in + "/away\n";
     }},
    {"a path not its own real path", [](const std::string& pid, const std::string& in, const std::string&) {
         return pid + " " + in + "/../fonts\n";
     }},
    {"a relative path", [](const std::string& pid, const std::string&, const std::string&) {
         return pid + " fonts\n";
     }},
    {"a last line cut short", [](const std::string& pid, const std::string& in, const std::string&) {
         return pid + " " + in;
     }},
    {"a line of rubbish before a good one", [](const std::string& pid, const std::string& in, const std::string&) {
         return "rubbish\n" + pid + " " + in + "\n";
     }},
    {"no process id", [](const std::string&, const std::string& in, const std::string&) {
         return " " + in + "\n";
     }},
    {"a NUL in the name", [](const std::string& pid, const std::string& in, const std::string&) {
         return pid + " " + in + std::string(1, '\0') + "x\n";
     }},
    {"larger than the cap", [](const std::string& pid, const std::string& in, const std::string&) {
         std::string line = pid + " " + in + "\n", bytes;
         while (bytes.size() <= 256 * 1024) bytes += line;
         return bytes;
     }},
};

class BadTempFolderRecord : public TempFolderRecordTest, public ::testing::WithParamInterface<BadRecord> {};

TEST_P(BadTempFolderRecord, NamesNothingToSweep) {
    std::string pid = std::to_string(DeadPid());
    std::string inside = machine.Host("d/fonts"), outside = machine.Host("outside");
    fs::create_directory_symlink(outside, inside + "/away");
    std::string stale = "/.x.ini." + pid + "-1.tmp";
    WriteHostFile(inside + stale, "half");
    WriteHostFile(outside + stale, "half");
    WriteHostFile(Record(), GetParam().bytes(pid, inside, outside));

    platform::RemoveStaleTempFiles();
    EXPECT_TRUE(HostExists(outside + stale));
    EXPECT_TRUE(HostExists(inside + stale)) << "nothing of a damaged record is trusted";
    EXPECT_FALSE(HostExists(Record())) << "nothing left worth keeping";
}

INSTANTIATE_TEST_SUITE_P(Records, BadTempFolderRecord, ::testing::ValuesIn(kBadRecords),
                         [](const ::testing::TestParamInfo<BadRecord>& info) {
                             std::string name;
                             for (const char* c = info.param.what; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

// The control: the same folder named by a good record is swept.
TEST_F(TempFolderRecordTest, AGoodRecordOfTheSameFolderIsSwept) {
    std::string pid = std::to_string(DeadPid());
    std::string stale = machine.Host("d/fonts/.x.ini." + pid + "-1.tmp");
    WriteHostFile(stale, "half");
    WriteHostFile(Record(), pid + " " + machine.Host("d/fonts") + "\n");
    platform::RemoveStaleTempFiles();
    EXPECT_FALSE(HostExists(stale));
}

}  // namespace
