// A run killed while it showed a preview leaves the preview's resource in
// TEMP; the next start removes it, but never a resource WIN.INI registers.
#include "tests/app/BrowserFixture.h"

#include <string>

namespace apptest {
namespace {

TEST_F(BrowserTest, AStartRemovesThePreviewsAKilledRunLeft) {
    const std::string temp = machine.SystemDrive() + "/temp/";
    testhelp::WriteHostFile(temp + "~gprev03.fot", "left by a killed run");
    testhelp::WriteHostFile(temp + "~gprev04.fot", "registered by hand");
    testhelp::WriteHostFile(temp + "notmine.fot", "the user's own");
    WriteProfileString("fonts", "Kept (TrueType)", "C:\\TEMP\\~GPREV04.FOT");
    platform::ResetMachine();
    bool staleGoneAtStart = false;
    RunProgram({
        WaitFor([] { return MainWindow() != 0; }),
        Check([&] { staleGoneAtStart = !testhelp::HostExists(temp + "~gprev03.fot"); }),
        Quit(),
    });
    EXPECT_TRUE(staleGoneAtStart);
    EXPECT_TRUE(testhelp::HostExists(temp + "~gprev04.fot")) << "WIN.INI names it";
    EXPECT_TRUE(testhelp::HostExists(temp + "notmine.fot"));
}

}  // namespace
}  // namespace apptest
