// Dialog tests on the offscreen host: a test template set, stand-in
// controls (message boxes use the standard BUTTON), an owner window and a dialog procedure that records commands and
// ends the dialog on IDOK and IDCANCEL unless a test hooks it.
#ifndef GLYVANT_TESTS_PLATFORM_DIALOGS_DIALOG_FIXTURE_H
#define GLYVANT_TESTS_PLATFORM_DIALOGS_DIALOG_FIXTURE_H

#include <functional>
#include <memory>
#include <vector>

#include "../user/UserFixture.h"
#include "StandInControls.h"
#include "res/ResourceLookup.h"

namespace dialogtest {

using Step = platform::offscreen::Step;
// Returns true with a result to answer the message itself.
using DialogHook = std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT&)>;

// Control ids of the "TESTDLG" template.
enum : int { kNameEdit = 101, kKindList = 102, kCheck = 103, kHelp = 104, kWantAllId = 105 };

class DialogTest : public usertest::UserTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // DialogBox(name, owner) as the first step; `steps` run inside its loop.
    // Fails the test when the steps time out.
    int RunDialog(const char* name, HWND owner, std::vector<Step> steps, int timeoutMs = 5000);
    // Runs MessageBox the same way.
    int RunMessageBox(HWND owner, const char* text, const char* caption, UINT flags,
                      std::vector<Step> steps, int timeoutMs = 5000);
    HWND Item(int id) const { return GetDlgItem(dialog, id); }
    // Writes the screen into GLYVANT_TEST_PICTURES when that is set.
    static void Picture(const char* name);

    HWND owner = 0;
    HWND dialog = 0;               // the dialog, from WM_INITDIALOG on
    std::vector<WPARAM> commands;  // WM_COMMAND ids the dialog procedure received
    DialogHook hook;
    LRESULT initResult = TRUE;     // what the procedure answers WM_INITDIALOG

private:
    static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static DialogTest* current_;
    std::unique_ptr<platform::res::ScopedResources> resources_;
};

}  // namespace dialogtest

#endif
