// The Fonts panel on a real (virtual) X display (tools/glyvant-e2e/fonts-panel.sh):
// two fonts installed with Glyvant and an entry whose resource is missing,
// all three removed with the panel, the first with its font file, and the
// first shown as not installed by Glyvant afterwards. Fails under CI (skips
// elsewhere) when the programs or the X tools are not there.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/helpers/EndToEndScript.h"
#include "tests/helpers/MissingTool.h"

namespace {

TEST(FontsPanelEndToEnd, RemovesWhatGlyvantInstalled) {
    const std::filesystem::path glyvant = testhelp::BinDir() / "glyvant";
    const std::filesystem::path panel = testhelp::BinDir() / "glyvant-fonts";
    if (!std::filesystem::exists(glyvant)) GLYVANT_MISSING("the built glyvant");
    if (!std::filesystem::exists(panel)) GLYVANT_MISSING("the built glyvant-fonts");
    testhelp::ScriptRun run = testhelp::RunEndToEndScript("tools/glyvant-e2e/fonts-panel.sh",
                                                          {glyvant.string(), panel.string()}, "fonts-panel", 300);
    if (run.code == 77) GLYVANT_MISSING(testhelp::MissingFromLog(run.log.string()));
    EXPECT_EQ(run.code, 0) << run.Tail();
}

}  // namespace
