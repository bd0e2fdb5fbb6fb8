// The sdl host's wait on a real (virtual) X display (tools/hostwait): a wait
// of 0 ms returns at once, a timed one lasts its time, a key ends a wait
// without a time-out, also one the display sent before a present read the
// connection, and SIGTERM is the quit also when it comes between two waits.
// Fails under CI (skips elsewhere) when the X tools are not there.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/helpers/EndToEndScript.h"
#include "tests/helpers/MissingTool.h"

namespace {

TEST(HostWaitEndToEnd, WaitsEndWithTheirTimeOrTheFirstKeyOnTheSdlHost) {
    std::filesystem::path check = testhelp::BinDir() / "hostwaitcheck";
    if (!std::filesystem::exists(check)) GLYVANT_MISSING("the built hostwaitcheck");
    testhelp::ScriptRun run = testhelp::RunEndToEndScript("tools/hostwait/e2e.sh", {check.string()}, "hostwait", 90);
    if (run.code == 77) GLYVANT_MISSING(testhelp::MissingFromLog(run.log.string()));
    EXPECT_EQ(run.code, 0) << run.Tail();
}

}  // namespace
