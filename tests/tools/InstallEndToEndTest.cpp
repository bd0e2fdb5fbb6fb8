// `make install` and `make uninstall` into a temporary prefix
// (tools/glyvant-e2e/install.sh): the layout, the desktop entry, the
// installed program finding its help, and a prefix left as it was. Fails
// under CI (skips elsewhere) when the programs or tools are not there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/helpers/MissingTool.h"

namespace fs = std::filesystem;

namespace {

TEST(InstallEndToEnd, InstallsFindsItsHelpAndUninstallsCleanly) {
    std::error_code error;
    fs::path binDir = fs::read_symlink("/proc/self/exe", error).parent_path();
    fs::path root = fs::canonical(fs::path(__FILE__).parent_path() / "../..", error);
    if (error || !fs::exists(binDir / "glyvant")) GLYVANT_MISSING("the built glyvant");
    fs::path out = binDir.parent_path() / "e2e-install";
    fs::path log = out.string() + ".log";
    std::string command = "env -u GLYVANT_HOST timeout 200 sh '" + (root / "tools/glyvant-e2e/install.sh").string() +
                          "' '" + root.string() + "' '" + binDir.parent_path().string() + "' '" + out.string() +
                          "' > '" + log.string() + "' 2>&1";
    int code = (std::system(command.c_str()) >> 8) & 0xFF;
    if (code == 77) GLYVANT_MISSING(testhelp::MissingFromLog(log.string()));
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(code, 0) << text.str();
}

}  // namespace
