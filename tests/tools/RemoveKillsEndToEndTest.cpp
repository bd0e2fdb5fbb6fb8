// A removal with the Fonts panel killed by the platform before each of its
// file steps in turn, on a real (virtual) X display
// (tools/glyvant-e2e/remove-kills.sh): after each restart the folder and
// WIN.INI hold the whole font or nothing of it. Fails under CI (skips
// elsewhere) when the programs or the X tools are not there.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/helpers/EndToEndScript.h"
#include "tests/helpers/MissingTool.h"

namespace {

TEST(RemoveKillsEndToEnd, AKilledRemovalLeavesAllOrNothing) {
    const std::filesystem::path glyvant = testhelp::BinDir() / "glyvant";
    const std::filesystem::path panel = testhelp::BinDir() / "glyvant-fonts";
    if (!std::filesystem::exists(glyvant)) GLYVANT_MISSING("the built glyvant");
    if (!std::filesystem::exists(panel)) GLYVANT_MISSING("the built glyvant-fonts");
    testhelp::ScriptRun run = testhelp::RunEndToEndScript("tools/glyvant-e2e/remove-kills.sh",
                                                          {glyvant.string(), panel.string()}, "remove-kills", 380);
    if (run.code == 77) GLYVANT_MISSING(testhelp::MissingFromLog(run.log.string()));
    EXPECT_EQ(run.code, 0) << run.Tail();
}

}  // namespace
