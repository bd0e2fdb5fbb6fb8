// The files the platform keeps for itself: what a killed run left of its
// temporary files is removed at start and before the next temporary file in
// a folder, never a running process's nor a user's file; and the settings
// file is read only when it is a regular file of sensible size.
#include <platform_ext.h>
#include <windows.h>

#include "tests/helpers/TempMachine.h"

#include <filesystem>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testhelp::HostExists;
using testhelp::MachineTest;
using testhelp::WriteHostFile;
namespace fs = std::filesystem;

// The id of a process that has ended.
pid_t DeadPid() {
    pid_t pid = fork();
    if (pid == 0) _exit(0);
    waitpid(pid, nullptr, 0);
    return pid;
}

struct Leftover {
    const char* folder;  // below the system drive
    std::string name;
    bool removed;
};

TEST_F(MachineTest, StaleTemporaryFilesGoAtStartAndNothingElse) {
    std::string dead = std::to_string(DeadPid()), mine = std::to_string(getpid());
    const std::vector<Leftover> leftovers = {
        {"windows", ".win.ini." + dead + "-1.tmp", true},
        {"windows", ".glyvant.ini." + dead + "-12.tmp", true},
        {"windows/system", ".fot." + dead + "-3.tmp", true},
        {"windows/system", ".serif.ttf." + dead + "-2.tmp", true},
        {"temp", ".copy." + dead + "-1.tmp", true},
        {"windows", ".win.ini." + mine + "-1.tmp", false},  // a running process's
        {"windows", "my.tmp", false},
        {"windows", ".x.tmp", false},
        {"windows", ".win.ini." + dead + ".tmp", false},  // no running number
        {"windows", ".win.ini.abc-1.tmp", false},
        {"windows", "win.ini." + dead + "-1.tmp", false},  // no leading dot
        {"windows", "." + dead + "-1.tmp", false},           // no name
        {"fonts", ".serif.ttf." + dead + "-1.tmp", false},  // not a folder the start knows
    };
    auto host = [&](const Leftover& l) { return machine.SystemDrive() + "/" + l.folder + "/" + l.name; };
    platform::DriveRoot('C');  // the system drive is made on first use
    for (const Leftover& l : leftovers) WriteHostFile(host(l), "half");
    fs::create_directory(machine.SystemDrive() + "/windows/.dir." + dead + "-1.tmp");

    platform::RemoveStaleTempFiles();
    for (const Leftover& l : leftovers) EXPECT_EQ(HostExists(host(l)), !l.removed) << l.folder << "/" << l.name;
    EXPECT_TRUE(HostExists(machine.SystemDrive() + "/windows/.dir." + dead + "-1.tmp")) << "a folder";
}

TEST_F(MachineTest, TheTempDirectoryIsWhereTheEnvironmentSays) {
    std::string dead = std::to_string(DeadPid());
    machine.SetEnv("GLYVANT_TEMP", "C:\\SCRATCH");
    std::string stale = machine.SystemDrive() + "/scratch/.x.ttf." + dead + "-1.tmp";
    std::string old = machine.SystemDrive() + "/temp/.x.ttf." + dead + "-1.tmp";
    WriteHostFile(stale, "half");
    WriteHostFile(old, "half");
    platform::RemoveStaleTempFiles();
    EXPECT_FALSE(HostExists(stale));
    EXPECT_TRUE(HostExists(old)) << "C:\\TEMP is no longer TEMP";
}

// A folder the start cannot know is cleared when the platform first writes
// a temporary file there: here, a profile outside the Windows directory.
TEST_F(MachineTest, StaleTemporaryFilesGoBeforeTheNextOneInTheirFolder) {
    std::string dead = std::to_string(DeadPid());
    std::string stale = machine.SystemDrive() + "/fonts/.fonts.ini." + dead + "-1.tmp";
    WriteHostFile(stale, "half");
    platform::RemoveStaleTempFiles();
    EXPECT_TRUE(HostExists(stale));
    EXPECT_TRUE(WritePrivateProfileString("s", "k", "v", "C:\\FONTS\\FONTS.INI"));
    EXPECT_FALSE(HostExists(stale));
    EXPECT_TRUE(HostExists(machine.SystemDrive() + "/fonts/fonts.ini"));
}

// drives.ini in forms that must not be read: nothing is mapped from it, and
// the start neither hangs (a FIFO without a writer) nor grows (an endless
// device); a child with a time-out tells.
struct Settings {
    const char* what;
    void (*make)(const std::string& path, const std::string& folder);
};

const Settings kUnreadSettings[] = {
    {"a FIFO", [](const std::string& path, const std::string&) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
    {"a link to /dev/zero", [](const std::string& path, const std::string&) { fs::create_symlink("/dev/zero", path); }},
    {"a folder", [](const std::string& path, const std::string&) { fs::create_directory(path); }},
    {"too large", [](const std::string& path, const std::string& folder) {
         WriteHostFile(path, "[drives]\nD=" + folder + "\n" + std::string(100 * 1024, ';') + "\n");
     }},
};

class UnreadSettingsFile : public MachineTest, public ::testing::WithParamInterface<Settings> {};

TEST_P(UnreadSettingsFile, MapsNothingAndNeverHangs) {
    std::string folder = machine.Host("d");
    fs::create_directories(folder);
    fs::create_directories(machine.Host("glyvant"));
    GetParam().make(machine.Host("glyvant/drives.ini"), folder);
    pid_t pid = fork();
    if (pid == 0) {
        alarm(5);  // a read without end is cut off here, long before it fills the memory
        _exit(platform::DriveRoot('D').empty() && platform::DriveRoot('C') == machine.SystemDrive() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << GetParam().what << ": the start hung";
    EXPECT_EQ(WEXITSTATUS(status), 0) << GetParam().what << ": a drive came from it";
}

INSTANTIATE_TEST_SUITE_P(Table, UnreadSettingsFile, ::testing::ValuesIn(kUnreadSettings));

// The other files the platform reads for itself, in the same forms: WIN.INI
// and a font resource. Each read gives nothing and returns at once.
class UnreadPlatformFile : public MachineTest, public ::testing::WithParamInterface<Settings> {};

TEST_P(UnreadPlatformFile, ReadsNothingAndNeverHangs) {
    fs::create_directories(machine.SystemDrive() + "/windows");
    GetParam().make(machine.SystemDrive() + "/windows/win.ini", machine.Host("d"));
    GetParam().make(machine.SystemDrive() + "/windows/font.fot", machine.Host("d"));
    pid_t pid = fork();
    if (pid == 0) {
        alarm(5);
        char value[32] = "unread";
        GetProfileString("fonts", "Any (TrueType)", "", value, sizeof value);
        _exit(value[0] == '\0' && AddFontResource("C:\\WINDOWS\\FONT.FOT") == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << GetParam().what << ": the read hung";
    EXPECT_EQ(WEXITSTATUS(status), 0) << GetParam().what << ": something was read from it";
}

INSTANTIATE_TEST_SUITE_P(Table, UnreadPlatformFile, ::testing::ValuesIn(kUnreadSettings));

TEST_F(MachineTest, ARegularSettingsFileStillMapsDrives) {
    fs::create_directories(machine.Host("d"));
    WriteHostFile(machine.Host("glyvant/drives.ini"), "[drives]\r\nD=" + machine.Host("d") + "\r\n");
    EXPECT_EQ(platform::DriveRoot('D'), machine.Host("d"));
}

}  // namespace
