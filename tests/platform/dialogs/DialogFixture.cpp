#include "DialogFixture.h"

#include <cstdlib>
#include <string>

namespace dialogtest {

namespace {

using platform::res::DialogControl;
using platform::res::DialogTemplate;
using platform::res::ResourceSet;

constexpr uint32_t kVis = WS_CHILD | WS_VISIBLE;

// The test dialog: labelled edit and list, a check box, a group of push
// buttons with OK as the default, a control that wants every key, and a
// label whose "&" is no mnemonic.
const DialogControl kTestControls[] = {
    {kLabel, "&Name:", -1, kVis | WS_GROUP, 4, 4, 40, 8},
    {kEdit, "hello", kNameEdit, kVis | WS_BORDER | WS_TABSTOP, 4, 14, 80, 12},
    {kLabel, "&Kind:", -1, kVis | WS_GROUP, 4, 30, 40, 8},
    {kList, "", kKindList, kVis | WS_BORDER | WS_TABSTOP, 4, 40, 80, 40},
    {kButton, "&Check", kCheck, kVis | 0x03 | WS_TABSTOP | WS_GROUP, 4, 84, 60, 10},
    {kButton, "OK", IDOK, kVis | 0x01 | WS_TABSTOP | WS_GROUP, 100, 4, 50, 14},
    {kButton, "Cancel", IDCANCEL, kVis | WS_TABSTOP, 100, 22, 50, 14},
    {kButton, "&Help", kHelp, kVis | WS_TABSTOP, 100, 40, 50, 14},
    {kWantAll, "", kWantAllId, kVis | WS_TABSTOP | WS_GROUP, 100, 60, 50, 14},
    {kLabel, "&Plain", -1, kVis | 0x80 | WS_GROUP, 100, 80, 50, 8},
};

// Without a template font: the system font's base units (8 x 16) apply.
const DialogControl kPlainControls[] = {
    {kEdit, "", 201, kVis | WS_BORDER | WS_TABSTOP, 10, 20, 40, 12},
    {kButton, "OK", IDOK, kVis | 0x01 | WS_TABSTOP, 60, 20, 30, 14},
};

const DialogControl kBadControls[] = {
    {kButton, "OK", IDOK, kVis | WS_TABSTOP, 4, 4, 40, 14},
    {"NoSuchClass", "", 5, kVis, 4, 20, 40, 14},
};

const DialogTemplate kDialogs[] = {
    {"TESTDLG", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 10, 10, 160, 100,
     "Test Dialog", 8, "Helv", kTestControls, std::size(kTestControls)},
    {"NOFONT", WS_POPUP | WS_CAPTION | DS_MODALFRAME, 8, 4, 100, 50, "No Font", 0, "",
     kPlainControls, std::size(kPlainControls)},
    {"BADCLASS", WS_POPUP | WS_CAPTION | DS_MODALFRAME, 8, 4, 100, 50, "Bad", 0, "", kBadControls,
     std::size(kBadControls)},
};

const ResourceSet kSet{"TEST", nullptr, 0, kDialogs, std::size(kDialogs), nullptr, 0, nullptr, 0};

}  // namespace

DialogTest* DialogTest::current_ = nullptr;

void DialogTest::SetUp() {
    UserTest::SetUp();
    RegisterStandIns();
    resources_ = std::make_unique<platform::res::ScopedResources>(kSet);
    owner = Top("Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 30, 520, 400);
    usertest::Drain();
    current_ = this;
}

void DialogTest::TearDown() {
    current_ = nullptr;
    resources_.reset();
    UserTest::TearDown();
    UnregisterStandIns();
}

LRESULT CALLBACK DialogTest::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    DialogTest* t = current_;
    if (!t) return FALSE;
    if (message == WM_INITDIALOG) t->dialog = hwnd;
    LRESULT result = 0;
    if (t->hook && t->hook(hwnd, message, wParam, lParam, result)) return result;
    if (message == WM_INITDIALOG) return t->initResult;
    if (message != WM_COMMAND) return FALSE;
    t->commands.push_back(wParam);
    if (wParam == IDOK || wParam == IDCANCEL) EndDialog(hwnd, wParam);
    return TRUE;
}

int DialogTest::RunDialog(const char* name, HWND ownerWindow, std::vector<Step> steps,
                          int timeoutMs) {
    int result = -99;
    steps.insert(steps.begin(), [&] {
        result = DialogBox(0, name, ownerWindow, Procedure);
        return true;
    });
    EXPECT_TRUE(platform::offscreen::Run(std::move(steps), timeoutMs)) << "steps timed out";
    return result;
}

int DialogTest::RunMessageBox(HWND ownerWindow, const char* text, const char* caption, UINT flags,
                              std::vector<Step> steps, int timeoutMs) {
    int result = -99;
    steps.insert(steps.begin(), [&] {
        result = MessageBox(ownerWindow, text, caption, flags);
        return true;
    });
    EXPECT_TRUE(platform::offscreen::Run(std::move(steps), timeoutMs)) << "steps timed out";
    return result;
}

void DialogTest::Picture(const char* name) {
    if (const char* dir = std::getenv("GLYVANT_TEST_PICTURES"))
        platform::offscreen::WritePng(std::string(dir) + "/" + name);
}

}  // namespace dialogtest
