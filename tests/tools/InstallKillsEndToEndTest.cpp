// An install into F:\ killed by the platform before each of its file steps
// in turn, on a real (virtual) X display (tools/glyvant-e2e/install-kills.sh):
// after each restart the folder and WIN.INI hold the old state or the whole
// install. Fails under CI (skips elsewhere) when the program or the X tools
// are not there.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/helpers/EndToEndScript.h"
#include "tests/helpers/MissingTool.h"

namespace {

TEST(InstallKillsEndToEnd, AKilledInstallLeavesAllOrNothing) {
    std::filesystem::path program = testhelp::BinDir() / "glyvant";
    if (!std::filesystem::exists(program)) GLYVANT_MISSING("the built glyvant");
    testhelp::ScriptRun run =
        testhelp::RunEndToEndScript("tools/glyvant-e2e/install-kills.sh", {program.string()}, "install-kills", 380);
    if (run.code == 77) GLYVANT_MISSING(testhelp::MissingFromLog(run.log.string()));
    EXPECT_EQ(run.code, 0) << run.Tail();
}

}  // namespace
