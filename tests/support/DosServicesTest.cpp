#include "support/DosServices.h"

#include <windows.h>
#include <platform_ext.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/helpers/TempMachine.h"
#include "tests/support/StreamFixture.h"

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

TEST_F(DosServicesTest, EachServiceIsOneDosFunction) {
    char buffer[65];
    platform::TraceStart();
    DosGetDrive();
    DosGetCurDir(buffer, 0);
    DosDeleteFile("NONE.FOT");
    platform::TraceStop();
    std::vector<long> functions;
    for (const platform::TraceEntry& entry : platform::Trace())
        if (entry.call == "DOS3Call" && !entry.args.empty()) functions.push_back(entry.args[0] >> 8);
    EXPECT_EQ(functions, (std::vector<long>{0x19, 0x47, 0x41}));
}

}  // namespace
