// The directory dialog demo on a real (virtual) X display through the sdl
// host, driven by xdotool with the keyboard alone: browse into a
// subdirectory, provoke "Directory not found", type a name, Enter; the demo
// prints the path. Fails under CI (skips elsewhere)
// when the demo or the X tools are not there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include "tests/helpers/MissingTool.h"

namespace fs = std::filesystem;

namespace {

TEST(DirDialogEndToEnd, KeyboardBrowsingAndTypingOnTheSdlHost) {
    std::error_code error;
    fs::path binDir = fs::read_symlink("/proc/self/exe", error).parent_path();
    fs::path demo = binDir / "dirdialogdemo";
    fs::path script = fs::path(__FILE__).parent_path() / "../../tools/dirdialogdemo/e2e.sh";
    if (error || !fs::exists(demo)) GLYVANT_MISSING("the built dirdialogdemo");
    fs::path out = binDir.parent_path() / "e2e-dirdialog";
    // The demo runs on the sdl host whatever host the other tests of this program chose.
    std::string command = "env -u GLYVANT_HOST timeout 90 sh '" + script.string() + "' '" + demo.string() + "' '" +
                          out.string() + "' > '" + out.string() + ".log' 2>&1";
    int status = std::system(command.c_str());
    int code = (status >> 8) & 0xFF;
    if (code == 77) GLYVANT_MISSING(testhelp::MissingFromLog(out.string() + ".log"));
    EXPECT_EQ(code, 0) << "see " << out.string() << ".log";
    EXPECT_TRUE(fs::exists(out / "dirdialog.png"));
    EXPECT_TRUE(fs::exists(out / "notfound.png"));
}

}  // namespace
