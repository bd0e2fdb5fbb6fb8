// The frame demo on a real (virtual) X display through the sdl host, driven
// by xdotool: shown, screenshotted active and inactive, closed by Alt+F4
// with exit code 0. Fails under CI (skips elsewhere) when the demo or the X
// tools are not there.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/helpers/EndToEndScript.h"
#include "tests/helpers/MissingTool.h"

namespace {

TEST(FrameDemoEndToEnd, AltF4ClosesTheDemoOnTheSdlHost) {
    std::filesystem::path program = testhelp::BinDir() / "framedemo";
    if (!std::filesystem::exists(program)) GLYVANT_MISSING("the built framedemo");
    testhelp::ScriptRun run = testhelp::RunEndToEndScript("tools/framedemo/e2e.sh", {program.string()}, "framedemo", 60);
    if (run.code == 77) GLYVANT_MISSING(testhelp::MissingFromLog(run.log.string()));
    EXPECT_EQ(run.code, 0) << run.Tail();
    EXPECT_TRUE(std::filesystem::exists(run.out / "framedemo-active.png")) << "framedemo-active.png";
    EXPECT_TRUE(std::filesystem::exists(run.out / "framedemo-inactive.png")) << "framedemo-inactive.png";
}

}  // namespace
