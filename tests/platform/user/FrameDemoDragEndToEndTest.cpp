// The frame demo on a 1280 x 1024 virtual X display through the sdl host,
// driven by xdotool: the host picks twice the screen (GLYVANT_SCALE=1 still
// gives one), and a caption dragged with the mouse shows an inverted outline
// while the window stays, then moves the window at the release. Fails under
// CI (skips elsewhere) when the demo or the X tools are not there.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/helpers/EndToEndScript.h"
#include "tests/helpers/MissingTool.h"

namespace {

TEST(FrameDemoDragEndToEnd, ScaleFitsTheDisplayAndTheCaptionDragsAnOutline) {
    std::filesystem::path program = testhelp::BinDir() / "framedemo";
    if (!std::filesystem::exists(program)) GLYVANT_MISSING("the built framedemo");
    testhelp::ScriptRun run = testhelp::RunEndToEndScript("tools/framedemo/drag-e2e.sh", {program.string()}, "framedemo-drag", 120);
    if (run.code == 77) GLYVANT_MISSING(testhelp::MissingFromLog(run.log.string()));
    EXPECT_EQ(run.code, 0) << run.Tail();
    EXPECT_TRUE(std::filesystem::exists(run.out / "drag-outline.png")) << "drag-outline.png";
    EXPECT_TRUE(std::filesystem::exists(run.out / "drag-moved.png")) << "drag-moved.png";
}

}  // namespace
