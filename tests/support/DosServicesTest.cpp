#include "support/DosServices.h"

#include <windows.h>
#include <platform_ext.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/helpers/TempMachine.h"
#include "tests/support/StreamFixture.h"
#include "tests/helpers/TracedCalls.h"

namespace {

// The working directory is C:\FONTS\NEW on the system drive.
class DosServicesTest : public ::testing::Test {
protected:
    void TearDown() override { platform::TraceStop(); }
    testhelp::TempMachine machine{"glyvant/c/fonts/new"};
};

TEST_F(DosServicesTest, CurrentDriveAndDirectories) {
    EXPECT_EQ(DosGetDrive(), 3);  // C:
    struct DirCase {
        WORD drive;
        bool ok;
        const char* directory;
    };
    const DirCase cases[] = {
        {0, true, "\\FONTS\\NEW"},  // the default drive
        {3, true, "\\FONTS\\NEW"},
        {26, true, "\\"},           // Z: at its root
        {25, false, nullptr},       // Y: is not mapped
    };
    for (const DirCase& c : cases) {
        char buffer[65];
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(DosGetCurDir(buffer, c.drive), c.ok) << "drive " << c.drive;
        EXPECT_EQ(buffer[0], '\\');
        if (c.ok) {
            EXPECT_STREQ(buffer, c.directory) << "drive " << c.drive;
        }
    }
}

TEST_F(DosServicesTest, DeleteFile) {
    supporttest::MakeDosFile("C:\\FONTS\\NEW\\OLD.FOT", "x");
    EXPECT_TRUE(DosDeleteFile("OLD.FOT"));
    EXPECT_EQ(supporttest::ReadDosFile("C:\\FONTS\\NEW\\OLD.FOT"), "<missing>");
    EXPECT_FALSE(DosDeleteFile("OLD.FOT"));
    EXPECT_FALSE(DosDeleteFile("Y:\\OLD.FOT"));
    EXPECT_FALSE(DosDeleteFile("C:\\FONTS"));  // a directory is no file
}

// The region's offset and length each span two registers: a lock past the
// first 64 KiB meets another handle's only where their bytes meet.
TEST_F(DosServicesTest, CommitAndLockAFile) {
    supporttest::MakeDosFile("C:\\FONTS\\NEW\\JOURNAL.DAT", "x");
    HFILE first = _lopen("JOURNAL.DAT", OF_READWRITE | OF_SHARE_DENY_NONE);
    HFILE second = _lopen("JOURNAL.DAT", OF_READWRITE | OF_SHARE_DENY_NONE);
    ASSERT_NE(first, HFILE_ERROR);
    ASSERT_NE(second, HFILE_ERROR);
    EXPECT_TRUE(DosCommitFile(first));
    EXPECT_TRUE(DosLockRegion(first, 0x12345, 0x20000));
    EXPECT_FALSE(DosLockRegion(second, 0x32344, 1)) << "the last byte of the first lock";
    EXPECT_TRUE(DosLockRegion(second, 0x32345, 1));
    EXPECT_TRUE(DosLockRegion(second, 0x12344, 1));
    EXPECT_FALSE(DosUnlockRegion(first, 0x12345, 0x1FFFF)) << "not the region locked";
    EXPECT_TRUE(DosUnlockRegion(first, 0x12345, 0x20000));
    EXPECT_TRUE(DosLockRegion(second, 0x20000, 1));
    _lclose(first);
    _lclose(second);
    EXPECT_FALSE(DosCommitFile(first)) << "a closed handle";
    EXPECT_FALSE(DosLockRegion(first, 0, 1));
}

TEST_F(DosServicesTest, EachServiceIsOneDosFunction) {
    char buffer[65];
    platform::TraceStart();
    DosGetDrive();
    DosGetCurDir(buffer, 0);
    DosDeleteFile("NONE.FOT");
    DosCommitFile(HFILE(7));
    DosLockRegion(HFILE(7), 0, 1);
    DosUnlockRegion(HFILE(7), 0, 1);
    platform::TraceStop();
    std::vector<long> functions;
    for (const platform::TraceEntry& entry : testhelp::TracedCalls("DOS3Call"))
        if (!entry.args.empty()) functions.push_back(entry.args[0]);
    EXPECT_EQ(functions, (std::vector<long>{0x1900, 0x4700, 0x4100, 0x6800, 0x5C00, 0x5C01}));
}

}  // namespace
