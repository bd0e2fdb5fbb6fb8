// Glyvant's installs on a real (virtual) X display (tools/glyvant-e2e/installs.sh):
// into the system and Windows directories with copying and elsewhere without,
// a same-named font refused with nothing changed, and every installed font
// drawn in its own face at the next start, from another folder. Fails under
// CI (skips elsewhere) when the program or the X tools are not there.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/helpers/EndToEndScript.h"
#include "tests/helpers/MissingTool.h"

namespace {

TEST(InstallsEndToEnd, InstalledFontsStayTheFontsTheyName) {
    std::filesystem::path program = testhelp::BinDir() / "glyvant";
    if (!std::filesystem::exists(program)) GLYVANT_MISSING("the built glyvant");
    testhelp::ScriptRun run = testhelp::RunEndToEndScript("tools/glyvant-e2e/installs.sh", {program.string()}, "installs", 300);
    if (run.code == 77) GLYVANT_MISSING(testhelp::MissingFromLog(run.log.string()));
    EXPECT_EQ(run.code, 0) << run.Tail();
}

}  // namespace
