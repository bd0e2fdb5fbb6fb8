// `make install` and `make uninstall` into a temporary prefix
// (tools/glyvant-e2e/install.sh): the layout, the desktop entry, the
// installed program finding its help, and a prefix left as it was. Fails
// under CI (skips elsewhere) when the programs or tools are not there.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/helpers/EndToEndScript.h"
#include "tests/helpers/MissingTool.h"

namespace {

TEST(InstallEndToEnd, InstallsFindsItsHelpAndUninstallsCleanly) {
    if (!std::filesystem::exists(testhelp::BinDir() / "glyvant")) GLYVANT_MISSING("the built glyvant");
    testhelp::ScriptRun run = testhelp::RunEndToEndScript(
        "tools/glyvant-e2e/install.sh", {testhelp::SourceRoot().string(), testhelp::BinDir().parent_path().string()},
        "install", 200);
    if (run.code == 77) GLYVANT_MISSING(testhelp::MissingFromLog(run.log.string()));
    EXPECT_EQ(run.code, 0) << run.Tail();
}

}  // namespace
