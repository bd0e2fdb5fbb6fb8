// The Fonts panel's entry: finishes what a killed install or removal left,
// builds the main window, runs it until it is gone, returns 0.
#include <windows.h>

#include "fonts/InstallJournal.h"
#include "panel/FontsWindow.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    FontsWindow window;
    // A drive that is not ready fails the file call instead of prompting.
    SetErrorMode(SEM_FAILCRITICALERRORS);
    InstallJournal::RecoverAtStart();
    window.accelerators = LoadAccelerators(GetProgramInstance(), "ACCEL");
    if (window.Open()) window.Run();
    return 0;
}
