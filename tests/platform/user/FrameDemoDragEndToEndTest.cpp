// The frame demo on a 1280 x 1024 virtual X display through the sdl host,
// driven by xdotool: the host picks twice the screen (GLYVANT_SCALE=1 still
// gives one), and a caption dragged with the mouse shows an inverted outline
// while the window stays, then moves the window at the release. Fails under
// CI (skips elsewhere) when the demo or the X tools are not there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/helpers/MissingTool.h"

namespace fs = std::filesystem;

namespace {

TEST(FrameDemoDragEndToEnd, ScaleFitsTheDisplayAndTheCaptionDragsAnOutline) {
    std::error_code error;
    fs::path binDir = fs::read_symlink("/proc/self/exe", error).parent_path();
    fs::path demo = binDir / "framedemo";
    fs::path script = fs::path(__FILE__).parent_path() / "../../../tools/framedemo/drag-e2e.sh";
    if (error || !fs::exists(demo)) GLYVANT_MISSING("the built framedemo");
    fs::path out = binDir.parent_path() / "e2e-framedemo-drag";
    fs::remove_all(out, error);
    fs::create_directories(out, error);
    std::string command = "timeout 120 sh '" + script.string() + "' '" + demo.string() + "' '" +
                          out.string() + "' > '" + out.string() + ".log' 2>&1";
    int status = std::system(command.c_str());
    int code = (status >> 8) & 0xFF;
    if (code == 77) GLYVANT_MISSING(testhelp::MissingFromLog(out.string() + ".log"));
    EXPECT_EQ(code, 0) << "see " << out.string() << ".log";
    EXPECT_TRUE(fs::exists(out / "drag-outline.png"));
    EXPECT_TRUE(fs::exists(out / "drag-moved.png"));
}

}  // namespace
