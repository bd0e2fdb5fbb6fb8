// A fresh machine for the directory dialog: drive C: with a small folder tree
// and the working directory C:\WORK, D: on a folder of its own, E: mapped to a
// missing folder (a drive that cannot be read), the program's real resources,
// the offscreen host, and a runner that drives the real dialog with injected
// input inside its modal loop, bounded by a time-out.
#ifndef GLYVANT_TESTS_GRAPHICS_DIR_DIALOG_FIXTURE_H
#define GLYVANT_TESTS_GRAPHICS_DIR_DIALOG_FIXTURE_H

#include <gtest/gtest.h>
#include <offscreen_driver.h>
#include <platform_ext.h>
#include <windows.h>

#include <string>
#include <vector>

#include "graphics/QevDirDialog.h"
#include "res/ResourceLookup.h"
#include "tests/helpers/TempMachine.h"
#include "tests/helpers/GlyvantResources.h"


namespace dirdialogtest {

using platform::offscreen::Step;

// What a run of the dialog left behind.
struct Outcome {
    bool ran = false;                   // Execute returned 1
    bool timedOut = false;              // a step waited too long; the dialog was ended
    std::vector<std::string> messages;  // texts of the message boxes shown, in order
    std::vector<std::string> captions;
};

class DirDialogTest : public ::testing::Test {
protected:
    testhelp::TempMachine machine{"glyvant/c/work"};
    platform::res::ScopedResources resources{platform::res::GlyvantScriptResources()};
    QevDirDialog dialog;
    Outcome outcome;

    void SetUp() override;
    void TearDown() override;

    // Executes the dialog, running steps inside its modal loop; a message box
    // that comes up is recorded and closed with Enter by the runner itself.
    void Run(const std::vector<Step>& steps, int timeoutMs = 10000);

public:
    HWND Dialog() const { return dialog.GetHandle(); }
    HWND Item(int id) const { return GetDlgItem(Dialog(), id); }
    std::string ItemText(int id) const;
    std::vector<std::string> DirEntries() const;
    int DirSelection() const;
    bool DriveListDropped() const;
};

// Steps: each returns true when done.
Step Keys(std::vector<int> vks);  // presses each key in turn
Step TypeText(std::string text);
Step SetEdit(const DirDialogTest* test,
             std::string text);  // WM_SETTEXT on the edit line
Step FocusItem(const DirDialogTest* test, int id);
// Runs check once, for reading state between inputs.
Step Check(std::function<void()> check);

std::string Lower(std::string text);

}  // namespace dirdialogtest

#endif
