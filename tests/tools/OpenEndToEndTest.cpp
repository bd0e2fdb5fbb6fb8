// Glyvant started with a folder or a font file on a real (virtual) X display
// through the sdl host (tools/glyvant-e2e/open.sh): the folder shown, the
// file selected and previewed, a deep folder through a drive of its own, the
// source saved, and the refusals before any window. Fails under CI (skips
// elsewhere) when the program or the X tools are not there.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/helpers/EndToEndScript.h"
#include "tests/helpers/MissingTool.h"

namespace {

TEST(OpenEndToEnd, AFolderOrAFontFileOpensWhereAsked) {
    std::filesystem::path program = testhelp::BinDir() / "glyvant";
    if (!std::filesystem::exists(program)) GLYVANT_MISSING("the built glyvant");
    testhelp::ScriptRun run = testhelp::RunEndToEndScript("tools/glyvant-e2e/open.sh", {program.string()}, "open", 200);
    if (run.code == 77) GLYVANT_MISSING(testhelp::MissingFromLog(run.log.string()));
    EXPECT_EQ(run.code, 0) << run.Tail();
}

}  // namespace
