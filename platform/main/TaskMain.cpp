// The process's main plays the part of Windows' task start-up: the machine
// (drive map, current directory, environment) builds itself on first use, so
// main only starts opening the display in the background, clears away what a
// killed run left half-written, hands control to the program's WinMain and
// exits with its result.
#include <platform_ext.h>
#include <windows.h>

int main() {
    static char commandLine[] = "";
    platform::StartOpeningHost();
    platform::RemoveStaleTempFiles();
    return WinMain(GetProgramInstance(), 0, commandLine, 1 /* SW_SHOWNORMAL */);
}
