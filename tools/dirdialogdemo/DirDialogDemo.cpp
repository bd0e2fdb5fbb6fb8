// A frame that opens the directory-selection dialog over itself as the main
// window's Select buttons do, prints the outcome on standard output
// ("result: <path>" or "cancelled") and ends, exit code 0. For the
// end-to-end test on a real display.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "framework/QevFrame.h"
#include "graphics/QevDirDialog.h"
#include "support/DosServices.h"
#include "support/FormatText.h"
#include "support/PathStrings.h"

namespace {

const UINT kOpenDialog = WM_USER + 1;

class DemoFrame : public QevFrame {
public:
    DemoFrame() {
        text = "Glyvant Directory Demo";
        SetPosition(20, 20);
        SetSize(360, 240);
    }

    LRESULT HandleMessage() override {
        if (message == WM_CREATE) PostMessage(GetHandle(), kOpenDialog, 0, 0);
        if (message != kOpenDialog) return QevFrame::HandleMessage();
        ChooseDirectory();
        Close();
        return 0;
    }

private:
    // The current drive and directory with "*.*", as the main window passes
    // its path; the answer goes to standard output.
    void ChooseDirectory() {
        char directory[65];
        DosGetCurDir(directory, 0);
        char initial[80];
        FormatText(initial, "%c:%s", 'a' + DosGetDrive() - 1, directory);
        std::strcat(AddBackslash(initial), "*.*");
        QevDirDialog dialog;
        dialog.parent = GetHandle();
        dialog.text = "Source path:";
        dialog.SetInitialPath(initial);
        if (!dialog.Execute())
            std::printf("the dialog could not be built\n");
        else if (dialog.accepted == 1)
            std::printf("result: %s\n", dialog.resultPath.get());
        else
            std::printf("cancelled\n");
        std::fflush(stdout);
    }
};

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    SetErrorMode(SEM_FAILCRITICALERRORS);
    DemoFrame frame;
    if (!frame.Open()) return 1;
    frame.Run();
    return 0;
}
