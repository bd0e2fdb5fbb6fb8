// Program entry: builds the main window, opens it on the command line's font
// file or folder when it names one, runs it until it is gone, returns 0.
#include <windows.h>

#include "app/BrowserWindow.h"
#include "fonts/InstallJournal.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
    BrowserWindow window;
    window.commandLine = commandLine;
    // A drive that is not ready fails the file call instead of prompting.
    SetErrorMode(SEM_FAILCRITICALERRORS);
    // What an install of a killed run made goes, unless it was complete, and
    // previews a killed run left behind go before the first one is made.
    InstallJournal::RecoverAtStart();
    FontEntry::RemoveStalePreviews();
    window.accelerators = LoadAccelerators(GetProgramInstance(), "ACCEL");
    if (window.Open()) {
        window.ShowStartFile();
        window.Run();
    }
    return 0;
}
