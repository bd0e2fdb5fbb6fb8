// Glyvant's installs on a real (virtual) X display (tools/glyvant-e2e/installs.sh):
// into the system and Windows directories with copying and elsewhere without,
// a same-named font refused with nothing changed, and every installed font
// drawn in its own face at the next start, from another folder. Fails under
// CI (skips elsewhere) when the program or the X tools are not there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/helpers/MissingTool.h"

namespace fs = std::filesystem;

namespace {

TEST(InstallsEndToEnd, InstalledFontsStayTheFontsTheyName) {
    std::error_code error;
    fs::path binDir = fs::read_symlink("/proc/self/exe", error).parent_path();
    fs::path program = binDir / "glyvant";
    fs::path script = fs::path(__FILE__).parent_path() / "../../tools/glyvant-e2e/installs.sh";
    if (error || !fs::exists(program)) GLYVANT_MISSING("the built glyvant");
    fs::path out = binDir.parent_path() / "e2e-installs";
    fs::path log = out.string() + ".log";
    std::string command = "env -u GLYVANT_HOST timeout 300 sh '" + script.string() + "' '" + program.string() +
                          "' '" + out.string() + "' > '" + log.string() + "' 2>&1";
    int code = (std::system(command.c_str()) >> 8) & 0xFF;
    if (code == 77) GLYVANT_MISSING(testhelp::MissingFromLog(log.string()));
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(code, 0) << text.str();
}

}  // namespace
