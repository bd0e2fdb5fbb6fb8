// The process's main plays the part of Windows' task start-up: the machine
// (drive map, current directory, environment) builds itself on first use, so
// main only hands control to the program's WinMain and exits with its result.
#include <windows.h>

int main() {
    static char commandLine[] = "";
    return WinMain(GetProgramInstance(), 0, commandLine, 1 /* SW_SHOWNORMAL */);
}
