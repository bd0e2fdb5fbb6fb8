// The frame demo on a real (virtual) X display through the sdl host, driven
// by xdotool: shown, screenshotted active and inactive, closed by Alt+F4
// with exit code 0. Fails under CI (skips elsewhere)
// when the demo or the X tools are not there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include "tests/helpers/MissingTool.h"

namespace fs = std::filesystem;

namespace {

TEST(FrameDemoEndToEnd, AltF4ClosesTheDemoOnTheSdlHost) {
    std::error_code error;
    fs::path binDir = fs::read_symlink("/proc/self/exe", error).parent_path();
    fs::path demo = binDir / "framedemo";
    fs::path script = fs::path(__FILE__).parent_path() / "../../../tools/framedemo/e2e.sh";
    if (error || !fs::exists(demo)) GLYVANT_MISSING("the built framedemo");
    fs::path out = binDir.parent_path() / "e2e-framedemo";
    std::string command = "timeout 60 sh '" + script.string() + "' '" + demo.string() + "' '" +
                          out.string() + "' > '" + out.string() + ".log' 2>&1";
    fs::create_directories(out, error);
    int status = std::system(command.c_str());
    int code = (status >> 8) & 0xFF;
    if (code == 77) GLYVANT_MISSING(testhelp::MissingFromLog(out.string() + ".log"));
    EXPECT_EQ(code, 0) << "see " << out.string() << ".log";
    EXPECT_TRUE(fs::exists(out / "framedemo-active.png"));
    EXPECT_TRUE(fs::exists(out / "framedemo-inactive.png"));
}

}  // namespace
