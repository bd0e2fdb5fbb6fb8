// The drive map: defaults, the settings file, the environment and the
// working directory made current.
#include <platform_ext.h>
#include <windows.h>

#include "tests/helpers/TempMachine.h"

#include <string>

#include <unistd.h>

namespace {

using testhelp::HostExists;
using testhelp::MachineTest;
using testhelp::MakeDirs;
using testhelp::TempMachine;
using testhelp::WriteHostFile;

// Asks DOS function 47h, which takes 0 for the current drive and 1 for A:, so 3 means C:. The
// answer has neither drive letter nor leading backslash: a drive at its root gives "". The "?" put
// in first shows up if the call succeeds without writing anything.
std::string CurrentDirectoryOf(int driveNumber) {
    char buffer[64] = "?";
    DOSREGS regs{0x4700, 0, 0, static_cast<WORD>(driveNumber), nullptr, buffer, FALSE};
    DOS3Call(&regs);
    return regs.carry ? "<error>" : buffer;
}

// Function 19h counts from 0 = A:, unlike the numbers taken above, so 2 in the low byte gives 'C'.
// The high byte is no part of the answer and is masked off.
char CurrentDriveLetter() {
    DOSREGS regs{0x1900, 0, 0, 0, nullptr, nullptr, FALSE};
    DOS3Call(&regs);
    return static_cast<char>('A' + (regs.ax & 0xFF));
}

// The DriveRoot call has to come first: it builds the machine and so makes the folders, while
// HostExists only looks at the host.
TEST_F(MachineTest, SystemDriveIsCreatedWithItsFolders) {
    EXPECT_EQ(platform::DriveRoot('C'), machine.SystemDrive());
    for (const char* folder : {"/windows", "/windows/system", "/temp"})
        EXPECT_TRUE(HostExists(machine.SystemDrive() + folder)) << folder;
    EXPECT_EQ(platform::DriveRoot('Z'), "/");
    EXPECT_EQ(platform::DriveRoot('D'), "");
    std::string host;
    ASSERT_TRUE(platform::DosToHostPath("C:\\WINDOWS\\SYSTEM", host));
    EXPECT_EQ(host, machine.SystemDrive() + "/windows/system");
}

TEST_F(MachineTest, NothingIsCreatedBeforeFirstUse) {
    EXPECT_FALSE(HostExists(machine.SystemDrive()));
    GetDOSEnvironment();  // needs no drives either
    EXPECT_FALSE(HostExists(machine.SystemDrive()));
}

TEST_F(MachineTest, SettingsFileAndEnvironmentAddDrives) {
    MakeDirs(machine.Host("d"));
    MakeDirs(machine.Host("e-file"));
    MakeDirs(machine.Host("e-env"));
    // Written before the first DriveRoot call, which reads the map. The lines also cover a section
    // name in mixed case, a lower-case letter, blanks around key and value, and a line without "="
    // that must not stop the ones after it.
    WriteHostFile(machine.Host("glyvant/drives.ini"),
                  "; drives of this machine\n"
                  "[other]\nG=" + machine.Host("d") + "\n"
                  "[Drives]\n"
                  "  d = " + machine.Host("d") + "  \n"
                  "E=" + machine.Host("e-file") + "\n"
                  "not a setting\n"
                  "C=" + machine.Host("d") + "\n"
                  "Z=\n");
    machine.SetEnv("GLYVANT_DRIVE_E", machine.Host("e-env").c_str());
    EXPECT_EQ(platform::DriveRoot('D'), machine.Host("d"));
    EXPECT_EQ(platform::DriveRoot('E'), machine.Host("e-env")) << "the environment wins";
    EXPECT_EQ(platform::DriveRoot('G'), "") << "only [drives] counts";
    EXPECT_EQ(platform::DriveRoot('C'), machine.SystemDrive()) << "the system drive stays";
    EXPECT_EQ(platform::DriveRoot('Z'), "") << "an empty folder removes the letter";
    // GetDriveType counts from 0 = A:, so 3 is D: and 25 is Z:, where 0 says there is no such
    // drive.
    EXPECT_EQ(GetDriveType(3), DRIVE_FIXED);
    EXPECT_EQ(GetDriveType(25), 0);
}

TEST_F(MachineTest, DriveWithMissingFolderIsNotReady) {
    machine.SetEnv("GLYVANT_DRIVE_D", machine.Host("missing").c_str());
    machine.SetEnv("GLYVANT_DRIVE_E", "relative/folder");
    // Makes a drive that is not ready fail the call with its error code instead of raising the
    // critical error prompt.
    SetErrorMode(SEM_FAILCRITICALERRORS);
    for (const char* path : {"D:\\FILE.TXT", "E:\\FILE.TXT"}) {
        int error = 0;
        std::string host;
        EXPECT_FALSE(platform::DosToHostPath(path, host, &error)) << path;
        EXPECT_EQ(error, DOSERR_NOT_READY) << path;
    }
    // The letter stays in the map while its folder is missing. The same machine answers
    // DRIVE_FIXED below once the folder exists, so readiness must not be remembered from the first
    // look.
    EXPECT_EQ(GetDriveType(3), DRIVE_REMOVABLE);
    // The folder appearing makes the drive ready.
    MakeDirs(machine.Host("missing"));
    HFILE file = _lcreat("D:\\FILE.TXT", 0);
    EXPECT_NE(file, HFILE_ERROR);
    _lclose(file);
    EXPECT_TRUE(HostExists(machine.Host("missing/file.txt")));
    EXPECT_EQ(GetDriveType(3), DRIVE_FIXED);
}

// Z: at "/" holds the working directory too, but E: at "project" lies deeper and wins, which
// leaves "SUB" as the path below its root.
TEST(WorkingDirectory, DeepestDriveRootHoldingItIsCurrent) {
    TempMachine machine("project/sub");
    machine.SetEnv("GLYVANT_DRIVE_E", machine.Host("project").c_str());
    EXPECT_EQ(CurrentDriveLetter(), 'E');
    EXPECT_EQ(CurrentDirectoryOf(0), "SUB");
    EXPECT_EQ(CurrentDirectoryOf(3), "") << "C: stays at its root";
    // A relative name is found in the working directory.
    WriteHostFile(machine.Host("project/sub/here.txt"), "here");
    std::string host;
    ASSERT_TRUE(platform::DosToHostPath("HERE.TXT", host));
    EXPECT_EQ(host, machine.Host("project/sub/here.txt"));
}

// The working directory is the one the machine was built in, however late
// its names are first asked for.
TEST(WorkingDirectory, IsTheOneTheMachineWasBuiltIn) {
    TempMachine machine("project/sub");
    machine.SetEnv("GLYVANT_DRIVE_E", machine.Host("project").c_str());
    MakeDirs(machine.Host("project/other"));
    EXPECT_EQ(platform::DriveRoot('E'), machine.Host("project"));  // builds the machine
    // Moves the process only after the machine is built; reading the working directory at the time
    // of the question would give "OTHER" below.
    ASSERT_EQ(chdir(machine.Host("project/other").c_str()), 0);
    EXPECT_EQ(CurrentDirectoryOf(0), "SUB");
    EXPECT_EQ(CurrentDriveLetter(), 'E');
}

// The path is 4 + 8 * 9 = 76 characters below D:'s root, more than the 64 bytes DOS gives a
// current directory. The folder therefore becomes the root of a new drive, and the current
// directory there is empty.
TEST(WorkingDirectory, TooDeepForDosGetsADriveOfItsOwn) {
    std::string deep = "deep";
    for (int level = 0; level < 8; ++level) deep += "/abcdefgh";
    TempMachine machine(deep);
    machine.SetEnv("GLYVANT_DRIVE_D", machine.Root().c_str());  // D: taken: E: is first free
    EXPECT_EQ(CurrentDriveLetter(), 'E');
    EXPECT_EQ(CurrentDirectoryOf(0), "");
    EXPECT_EQ(platform::DriveRoot('E'), machine.Host(deep));
    // A fresh machine makes the same drive again.
    platform::ResetMachine();
    EXPECT_EQ(CurrentDriveLetter(), 'E');
    EXPECT_EQ(platform::DriveRoot('E'), machine.Host(deep));
}

TEST_F(MachineTest, HostPathsOfDeepFilesMapTheirFolder) {
    std::string deep = machine.SystemDrive();
    for (int level = 0; level < 8; ++level) deep += "/abcdefgh";
    WriteHostFile(deep + "/font.ttf", "x");
    std::string dos;
    // The folder is 8 * 8 + 7 = 71 characters below C:'s root. Without the last argument set no
    // drive is made for it and the call fails; with it the folder gets the first free letter, D:.
    EXPECT_FALSE(platform::HostToDosPath(deep + "/font.ttf", dos, false));
    ASSERT_TRUE(platform::HostToDosPath(deep + "/font.ttf", dos, true));
    EXPECT_EQ(dos, "D:\\FONT.TTF");
    ASSERT_TRUE(platform::HostToDosPath(deep + "/font.ttf", dos, true));
    EXPECT_EQ(dos, "D:\\FONT.TTF") << "the same folder keeps its drive";
    ASSERT_TRUE(platform::HostToDosPath(machine.SystemDrive() + "/temp/new.fot", dos, false));
    EXPECT_EQ(dos, "C:\\TEMP\\NEW.FOT") << "a file yet to be made";
    // This name would need an alias, and a file that does not exist has none, whereas "new.fot" is
    // already a valid 8.3 name.
    EXPECT_FALSE(platform::HostToDosPath(machine.SystemDrive() + "/temp/Not 8.3.fot", dos, false));
    // A file yet to be made in a deep folder is a file there, not a folder of its own.
    ASSERT_TRUE(platform::HostToDosPath(deep + "/new.fot", dos, true));
    EXPECT_EQ(dos, "D:\\NEW.FOT");
}

}  // namespace
