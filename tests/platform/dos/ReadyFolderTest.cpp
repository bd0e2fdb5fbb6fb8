// The host folder of a DOS directory the platform asks for again and again
// (TEMP, the Windows and the system directory): the answer a fresh resolve
// gives, also right after another process moved, removed or replaced the
// folder or the drive's own folder, and for a relative path after the
// current directory moved.
#include <platform_ext.h>
#include <windows.h>

#include "dos/DosMachine.h"
#include "tests/helpers/TempMachine.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using platform::dos::ReadyFolder;

struct HostChange {
    const char* what;
    std::function<void(const std::string& drive)> change;  // given the C: folder
    const char* answer;  // below the C: folder; null: none
};

const HostChange kChanges[] = {
    {"nothing", [](const std::string&) {}, "temp"},
    {"a file made in it", [](const std::string& c) { testhelp::WriteHostFile(c + "/temp/new.fot", "x"); }, "temp"},
    {"the folder removed", [](const std::string& c) { fs::remove(c + "/temp"); }, nullptr},
    {"the folder renamed", [](const std::string& c) { fs::rename(c + "/temp", c + "/old"); }, nullptr},
    {"the folder replaced by a file",
     [](const std::string& c) {
         fs::remove(c + "/temp");
         testhelp::WriteHostFile(c + "/temp", "x");
     },
     nullptr},
    {"the drive's folder renamed", [](const std::string& c) { fs::rename(c, c + "-old"); }, nullptr},
    {"the drive's folder removed", [](const std::string& c) { fs::remove_all(c); }, nullptr},
};

TEST(ReadyFolder, AnotherProcesssChangeIsSeenAtTheNextAsk) {
    for (const HostChange& c : kChanges) {
        testhelp::TempMachine machine;
        const std::string drive = machine.SystemDrive();
        ASSERT_EQ(ReadyFolder("C:\\TEMP"), drive + "/temp") << c.what;
        ASSERT_EQ(ReadyFolder("C:\\TEMP"), drive + "/temp") << c.what;  // the kept answer
        c.change(drive);
        EXPECT_EQ(ReadyFolder("C:\\TEMP"), c.answer ? drive + "/" + c.answer : std::string()) << c.what;
        fs::remove_all(drive + "-old");
    }
}

TEST(ReadyFolder, ARelativePathFollowsTheCurrentDirectory) {
    testhelp::TempMachine machine;
    const std::string drive = machine.SystemDrive();
    // "C:TEMP": TEMP in C:'s current directory, whatever the current drive.
    ASSERT_EQ(ReadyFolder("C:TEMP"), drive + "/temp");
    ASSERT_EQ(platform::dos::ChangeDirectory("C:\\WINDOWS"), 0);
    EXPECT_EQ(ReadyFolder("C:TEMP"), "");
    EXPECT_EQ(ReadyFolder("C:SYSTEM"), drive + "/windows/system");
}

TEST(ReadyFolder, ADriveMadeNotReadyAnswersNothing) {
    testhelp::TempMachine machine;
    ASSERT_NE(ReadyFolder("C:\\TEMP"), "");
    platform::SetDriveNotReady('C', true);
    EXPECT_EQ(ReadyFolder("C:\\TEMP"), "");
    platform::SetDriveNotReady('C', false);
    EXPECT_EQ(ReadyFolder("C:\\TEMP"), machine.SystemDrive() + "/temp");
}

}  // namespace
