// Small control classes that answer the dialog manager as the real ones do
// (WM_GETDLGCODE, BM_SETSTYLE, BM_GETCHECK/SETCHECK, EM_SETSEL, WM_SETFONT),
// so that dialog tests do not depend on the standard controls.
#ifndef GLYVANT_TESTS_PLATFORM_DIALOGS_STAND_IN_CONTROLS_H
#define GLYVANT_TESTS_PLATFORM_DIALOGS_STAND_IN_CONTROLS_H

#include <windows.h>

namespace dialogtest {

constexpr char kButton[] = "TestButton";    // push buttons and automatic check boxes
constexpr char kEdit[] = "TestEdit";        // takes characters, has a selection
constexpr char kLabel[] = "TestLabel";      // a static label
constexpr char kList[] = "TestList";        // takes arrows and characters
constexpr char kWantAll[] = "TestWantAll";  // takes every key (an open drop-down list)

constexpr UINT kBmGetCheck = WM_USER + 0;
constexpr UINT kBmSetCheck = WM_USER + 1;
constexpr UINT kBmSetStyle = WM_USER + 4;
constexpr UINT kEmSetSel = WM_USER + 1;

void RegisterStandIns();
void UnregisterStandIns();

}  // namespace dialogtest

#endif
