// The process's main plays the part of Windows' task start-up: the machine
// (drive map, current directory, environment) builds itself on first use, so
// main only reads its host arguments into the command line a Windows program
// is handed (a DOS path), starts opening the display in the background,
// clears away what a killed run left half-written, hands control to the
// program's WinMain and exits with its result. --help and --version answer
// before anything else, without a display.
#include "TaskDescription.h"

#include <platform_ext.h>
#include <windows.h>

#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    platform::TaskArguments arguments = platform::ReadTaskArguments(
        argc, argv, kTaskDescription.usage, kTaskDescription.version, kTaskDescription.takesPath);
    if (arguments.exitStatus >= 0) {
        std::fputs(arguments.out.c_str(), stdout);
        std::fputs(arguments.err.c_str(), stderr);
        return std::fflush(stdout) == 0 ? arguments.exitStatus : 1;
    }
    std::vector<char> commandLine(arguments.commandLine.begin(), arguments.commandLine.end());
    commandLine.push_back('\0');
    platform::StartOpeningHost();
    platform::RemoveStaleTempFiles();
    return WinMain(GetProgramInstance(), 0, commandLine.data(), 1 /* SW_SHOWNORMAL */);
}
