// A fresh machine for the whole program: the working directory C:\FONTS with
// real TrueType files, the program's resources, the offscreen host, and a
// runner that starts Glyvant through its entry and drives it with steps run
// inside its own message loop, bounded by a time-out. Message boxes that come
// up are recorded and closed with Enter.
#ifndef GLYVANT_TESTS_APP_BROWSER_FIXTURE_H
#define GLYVANT_TESTS_APP_BROWSER_FIXTURE_H

#include <gtest/gtest.h>
#include <offscreen_driver.h>
#include <platform_ext.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "res/ResourceLookup.h"
#include "tests/helpers/DriverSteps.h"
#include "tests/helpers/TempMachine.h"
#include "tests/helpers/GlyvantResources.h"


namespace apptest {

using platform::offscreen::Step;

// A message box the program showed.
struct Box {
    std::string caption;
    std::string text;
};

class BrowserTest : public ::testing::Test {
protected:
    testhelp::TempMachine machine{"glyvant/c/fonts"};
    platform::res::ScopedResources resources{platform::res::GlyvantScriptResources()};
    std::vector<Box> boxes;

    void SetUp() override;
    void TearDown() override;

    // Runs the program's entry with the steps in its loop; the last step
    // should quit it. Fails when the steps do not finish in time.
    // commandLine is what WinMain is handed (a DOS path, or empty).
    void RunProgram(const std::vector<Step>& steps, int timeoutMs = 15000, std::string commandLine = "");

public:
    // The host folder of the working directory C:\FONTS.
    std::string FontsDir() const { return machine.SystemDrive() + "/fonts"; }
    // Host paths of the .FOT files below a host folder (recursively).
    std::vector<std::string> FotFiles(const std::string& hostDir) const;
};

// The main window, 0 when it is not there.
HWND MainWindow();
// A child of the main window by its command id.
HWND Control(int id);
// The display lines without ids: the installed line and the name line.
HWND InstalledLine();
HWND NameLine();
HWND SamplePaneWindow();
std::string Text(HWND window);
std::vector<std::string> ListEntries();
int ListSelection();
bool CopyChecked();
// Pixels of the sample pane's interior that are not the window colour.
int InkInSamplePane();
// Every pixel of the sample pane, row by row.
std::vector<uint32_t> SamplePanePixels();

// Steps.
using testhelp::Check;
using testhelp::Keys;
using testhelp::TypeText;
using testhelp::WaitFor;
Step Quit();  // Alt+Q

std::string Lower(std::string text);

// The program's own settings file (GLYVANT.INI, section "Glyvant Settings").
void Store(const char* key, const std::string& value);
// The stored value, "(none)" when there is none.
std::string Stored(const char* key);

}  // namespace apptest

#endif
