// The Windows and system directories, the module's path, the environment.
#include <platform_ext.h>
#include <windows.h>

#include "tests/helpers/TempMachine.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using testhelp::MachineTest;

// Checks where the machine says things are: its Windows and system directories, the program's own
// path, the TEMP variable and the drives. The helper turns the DOS environment block into a list;
// the block is a run of NUL-terminated strings that ends with an empty one, so the loop steps over
// each NUL and stops at a string of length 0.
std::vector<std::string> EnvironmentStrings() {
    std::vector<std::string> strings;
    for (const char* entry = GetDOSEnvironment(); *entry; entry += std::strlen(entry) + 1) strings.push_back(entry);
    return strings;
}

TEST_F(MachineTest, WindowsAndSystemDirectories) {
    char buffer[32];
    EXPECT_EQ(GetWindowsDirectory(buffer, sizeof(buffer)), 10u);
    EXPECT_STREQ(buffer, "C:\\WINDOWS");
    EXPECT_EQ(GetSystemDirectory(buffer, sizeof(buffer)), 17u);
    EXPECT_STREQ(buffer, "C:\\WINDOWS\\SYSTEM");
    std::strcpy(buffer, "untouched");
    // The path has 17 characters and needs 18 bytes with its NUL. On success the result leaves the
    // NUL out; when the buffer is too small it counts it and writes nothing.
    EXPECT_EQ(GetSystemDirectory(buffer, 17), 18u) << "too small: the size needed";
    EXPECT_STREQ(buffer, "untouched");
}

TEST_F(MachineTest, ModuleFileNameIsTheExecutablesDosPath) {
    char name[256];
    int length = GetModuleFileName(GetProgramInstance(), name, sizeof(name));
    ASSERT_GT(length, 0);
    EXPECT_EQ(static_cast<size_t>(length), std::strlen(name));
    EXPECT_EQ(name[1], ':');
    char exe[4096];
    // readlink does not end the text with a NUL, so one byte is kept back for it.
    ssize_t size = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
    ASSERT_GT(size, 0);
    exe[size] = '\0';
    std::string host;
    ASSERT_TRUE(platform::DosToHostPath(name, host));
    EXPECT_EQ(host, exe);
    char small[4];
    // Unlike the directory calls, this one cuts the path to fit: three characters and the NUL.
    EXPECT_EQ(GetModuleFileName(GetProgramInstance(), small, sizeof(small)), 3);
    EXPECT_EQ(std::string(small), std::string(name, 3));
    HINSTANCE other(HandleValue(GetProgramInstance()) + 1);
    EXPECT_EQ(GetModuleFileName(other, name, sizeof(name)), 0);
    EXPECT_NE(GetProgramInstance(), HINSTANCE(0));
}

TEST_F(MachineTest, EnvironmentHoldsTemp) {
    EXPECT_EQ(EnvironmentStrings(), (std::vector<std::string>{"TEMP=C:\\TEMP"}));
    machine.SetEnv("GLYVANT_TEMP", "D:\\SCRATCH");
    EXPECT_EQ(EnvironmentStrings(), (std::vector<std::string>{"TEMP=D:\\SCRATCH"}));
    // An empty setting removes TEMP altogether, leaving an empty block.
    machine.SetEnv("GLYVANT_TEMP", "");
    EXPECT_EQ(EnvironmentStrings(), (std::vector<std::string>{}));
}

TEST_F(MachineTest, DriveTypes) {
    // Drives count from 0 for A, so 2 is C and 25 is Z; 26 is past the last letter.
    EXPECT_EQ(GetDriveType(2), DRIVE_FIXED);
    EXPECT_EQ(GetDriveType(25), DRIVE_FIXED);
    EXPECT_EQ(GetDriveType(0), 0);
    EXPECT_EQ(GetDriveType(-1), 0);
    EXPECT_EQ(GetDriveType(26), 0);
}

}  // namespace
