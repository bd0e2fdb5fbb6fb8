// Glyvant itself on a real (virtual) X display through the sdl host, driven
// by xdotool with the keyboard alone (tools/glyvant-e2e/e2e.sh): preview,
// install with and without copying, the refusals, the directory dialog,
// help, quit and the settings of a second start. Fails under CI (skips
// elsewhere) when the program or the X tools are not there.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/helpers/EndToEndScript.h"
#include "tests/helpers/MissingTool.h"

namespace {

TEST(GlyvantEndToEnd, EveryStepWithTheKeyboardOnTheSdlHost) {
    std::filesystem::path program = testhelp::BinDir() / "glyvant";
    if (!std::filesystem::exists(program)) GLYVANT_MISSING("the built glyvant");
    testhelp::ScriptRun run = testhelp::RunEndToEndScript("tools/glyvant-e2e/e2e.sh", {program.string()}, "glyvant", 300);
    if (run.code == 77) GLYVANT_MISSING(testhelp::MissingFromLog(run.log.string()));
    EXPECT_EQ(run.code, 0) << run.Tail();
    EXPECT_TRUE(std::filesystem::exists(run.out / "first-start.png")) << "first-start.png";
    EXPECT_TRUE(std::filesystem::exists(run.out / "first-preview.png")) << "first-preview.png";
    EXPECT_TRUE(std::filesystem::exists(run.out / "already-installed.png")) << "already-installed.png";
    EXPECT_TRUE(std::filesystem::exists(run.out / "not-a-font.png")) << "not-a-font.png";
    EXPECT_TRUE(std::filesystem::exists(run.out / "help.png")) << "help.png";
    EXPECT_TRUE(std::filesystem::exists(run.out / "second-installed.png")) << "second-installed.png";
}

}  // namespace
