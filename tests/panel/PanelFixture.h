// A fresh machine for the Fonts panel: three WIN.INI entries (DejaVu Sans
// copied into C:\WINDOWS\SYSTEM, Liberation Serif installed from C:\FONTS
// without a copy, and "Ghost Font", whose resource does not exist), the
// panel's resources, the offscreen host, and a runner that starts the panel
// through its entry and drives it with steps inside its own loop, bounded by
// a time-out. Message boxes captioned "Fonts" are recorded and closed with
// Enter; the Remove Font box is left to the steps.
#ifndef GLYVANT_TESTS_PANEL_PANEL_FIXTURE_H
#define GLYVANT_TESTS_PANEL_PANEL_FIXTURE_H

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

namespace platform::res {
const ResourceSet& PanelScriptResources();
}  // namespace platform::res

namespace paneltest {

using platform::offscreen::Step;

constexpr char SansKey[] = "DejaVu Sans (TrueType)";
constexpr char SerifKey[] = "Liberation Serif (TrueType)";
constexpr char GhostKey[] = "Ghost Font (TrueType)";
// The DOS paths of the installed files.
constexpr char SansResource[] = "C:\\WINDOWS\\SYSTEM\\DEJAVUSA.FOT";
constexpr char SansFile[] = "C:\\WINDOWS\\SYSTEM\\DEJAVUSA.TTF";
constexpr char SerifResource[] = "C:\\FONTS\\LIBERATI.FOT";
constexpr char SerifFile[] = "C:\\FONTS\\LIBERATI.TTF";

// A message box the panel showed.
struct Box {
    std::string caption;
    std::string text;
};

class PanelTest : public ::testing::Test {
protected:
    testhelp::TempMachine machine{"glyvant/c/fonts"};
    platform::res::ScopedResources resources{platform::res::PanelScriptResources()};
    std::vector<Box> boxes;

    void SetUp() override;
    void TearDown() override;
    // The fixture's state again, for the next case of a table: drive C:'s
    // Windows directory and the fonts folder's files made anew.
    void Again();

    // Runs the panel's entry with the steps in its loop; the last step
    // should close it. Fails when the steps do not finish in time.
    void RunPanel(const std::vector<Step>& steps, int timeoutMs = 15000);

public:
    // A DOS file's host path below drive C: ("windows/system/dejavusa.ttf").
    std::string OnC(const std::string& path) const { return machine.SystemDrive() + "/" + path; }
    static std::string Value(const char* key);
    static bool DosExists(const char* path);
};

// Installs the host's font file hostFont as name, as Glyvant does: copied to
// host (below C:\FONTS), its resource made in dir (copied there with copy).
void Install(const char* hostFont, const char* name, const char* host, const char* dir, bool copy);
// The panel's main window, 0 when it is not there.
HWND PanelWindow();
// The Remove Font box while it is up, else 0.
HWND RemoveBox();
HWND Control(int id);
std::string Text(HWND window);
std::vector<std::string> ListEntries();
int ListSelection();
// The line after a label: "Resource:" or "Font file:".
std::string LineAfter(const std::string& label);
// Pixels of the sample pane's interior that are not the window colour.
int InkInSample();

using testhelp::Check;
using testhelp::Keys;
using testhelp::WaitFor;
Step Close();  // Esc
// Alt+R, then the box's keys once it is up, then the wait for the panel again.
std::vector<Step> RemoveWith(std::vector<std::vector<int>> boxKeys);

}  // namespace paneltest

#endif
