// Glyvant itself on a real (virtual) X display through the sdl host, driven
// by xdotool with the keyboard alone (tools/glyvant-e2e/e2e.sh): preview,
// install with and without copying, the refusals, the directory dialog,
// help, quit and the settings of a second start. Fails under CI (skips elsewhere) when the program
// or the X tools are not there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include "tests/helpers/MissingTool.h"

namespace fs = std::filesystem;

namespace {

std::string LastLines(const fs::path& log) {
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    std::string all = text.str();
    return all.size() > 2000 ? all.substr(all.size() - 2000) : all;
}

TEST(GlyvantEndToEnd, EveryStepWithTheKeyboardOnTheSdlHost) {
    std::error_code error;
    fs::path binDir = fs::read_symlink("/proc/self/exe", error).parent_path();
    fs::path program = binDir / "glyvant";
    fs::path root = fs::path(__FILE__).parent_path() / "../..";
    fs::path script = root / "tools/glyvant-e2e/e2e.sh";
    if (error || !fs::exists(program)) GLYVANT_MISSING("the built glyvant");
    fs::path out = binDir.parent_path() / "e2e-glyvant";
    fs::path log = out.string() + ".log";
    // The program runs on the sdl host whatever host the other tests chose;
    // under a sanitizer build the host libraries' lifetime state is not a leak.
    std::string command = "env -u GLYVANT_HOST LSAN_OPTIONS=suppressions='" + (root / "tools/lsan.supp").string() +
                          "' timeout 300 sh '" + script.string() + "' '" + program.string() + "' '" + out.string() +
                          "' > '" + log.string() + "' 2>&1";
    int status = std::system(command.c_str());
    int code = (status >> 8) & 0xFF;
    if (code == 77) GLYVANT_MISSING(testhelp::MissingFromLog(log.string()));
    EXPECT_EQ(code, 0) << LastLines(log);
    for (const char* picture : {"first-start", "first-preview", "already-installed", "not-a-font", "help",
                                "second-installed"})
        EXPECT_TRUE(fs::exists(out / (std::string(picture) + ".png"))) << picture;
}

}  // namespace
