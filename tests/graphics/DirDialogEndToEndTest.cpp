// The directory dialog demo on a real (virtual) X display through the sdl
// host, driven by xdotool with the keyboard alone: browse into a
// subdirectory, provoke "Directory not found", type a name, Enter; the demo
// prints the path. Fails under CI (skips elsewhere) when the demo or the X
// tools are not there.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/helpers/EndToEndScript.h"
#include "tests/helpers/MissingTool.h"

namespace {

TEST(DirDialogEndToEnd, KeyboardBrowsingAndTypingOnTheSdlHost) {
    std::filesystem::path program = testhelp::BinDir() / "dirdialogdemo";
    if (!std::filesystem::exists(program)) GLYVANT_MISSING("the built dirdialogdemo");
    testhelp::ScriptRun run = testhelp::RunEndToEndScript("tools/dirdialogdemo/e2e.sh", {program.string()}, "dirdialog", 90);
    if (run.code == 77) GLYVANT_MISSING(testhelp::MissingFromLog(run.log.string()));
    EXPECT_EQ(run.code, 0) << run.Tail();
    EXPECT_TRUE(std::filesystem::exists(run.out / "dirdialog.png")) << "dirdialog.png";
    EXPECT_TRUE(std::filesystem::exists(run.out / "notfound.png")) << "notfound.png";
}

}  // namespace
