// Running one of the end-to-end scripts under tools/ (a private Xvfb, xdotool,
// screenshots) from a test: the built program beside the test program, the
// script's output in a folder and a log beside the build's bin/, a time-out,
// and the sdl host whatever host the test program chose. Exit 77 of a script
// means a tool or font is missing (see MissingTool.h).
#ifndef GLYVANT_TESTS_END_TO_END_SCRIPT_H
#define GLYVANT_TESTS_END_TO_END_SCRIPT_H

#include <filesystem>
#include <string>
#include <vector>

namespace testhelp {

struct ScriptRun {
    int code = -1;                  // the script's exit status
    std::filesystem::path out;      // its output folder: BUILD/e2e-NAME
    std::filesystem::path log;      // its output: BUILD/e2e-NAME.log
    std::string Tail() const;       // the log's last 2,000 characters
};

// The folder of the running test program (BUILD/bin) and of the sources.
std::filesystem::path BinDir();
std::filesystem::path SourceRoot();

// Runs `sh SOURCE_ROOT/script args... OUT` for at most timeoutSeconds, with
// LSAN_OPTIONS naming the project's suppressions (a sanitizer build's host
// libraries keep state for the process's life).
ScriptRun RunEndToEndScript(const std::string& script, const std::vector<std::string>& args,
                            const std::string& name, int timeoutSeconds);

}  // namespace testhelp

#endif
