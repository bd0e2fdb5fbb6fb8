#include "tests/graphics/DirDialogFixture.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <memory>

#include "controls/Button.h"
#include "controls/Edit.h"
#include "controls/Static.h"
#include "tests/helpers/TracedCalls.h"

namespace dirdialogtest {
namespace {

using Clock = std::chrono::steady_clock;

// The folder tree of drive C: and D:.
const char* const kCFolders[] = {"work", "fonts/new", "fonts/Alpha", "fonts/beta.ttf",
                                 "fonts/new/deep"};

// A message box the dialog owns, or 0.
HWND OwnedBox(HWND dialog) {
    HWND active = GetActiveWindow();
    if (active == 0 || active == dialog || dialog == 0) return 0;
    return GetWindow(active, GW_OWNER) == dialog ? active : 0;
}

// The text of a message box: the box measures and draws it word-wrapped, the
// last such DrawText of the trace.
std::string MessageText() {
    const auto drawn = testhelp::TracedCalls("DrawText");
    for (auto e = drawn.rbegin(); e != drawn.rend(); ++e)
        if (e->args.size() == 6 && (e->args[5] & DT_WORDBREAK))
            return e->text;
    return "";
}

}  // namespace

void DirDialogTest::SetUp() {
    for (const char* folder : kCFolders) testhelp::MakeDirs(machine.SystemDrive() + "/" + folder);
    testhelp::MakeDirs(machine.Host("d/stuff"));
    machine.SetEnv("GLYVANT_DRIVE_D", machine.Host("d").c_str());
    machine.SetEnv("GLYVANT_DRIVE_E", machine.Host("missing").c_str());
    SetErrorMode(SEM_FAILCRITICALERRORS);
    // Links the basic control classes in; registering again does nothing.
    platform::controls::RegisterButtonClass();
    platform::controls::RegisterEditClass();
    platform::controls::RegisterStaticClass();
    platform::offscreen::Use();
    platform::offscreen::ResetWindows();
    platform::TraceStart();
}

void DirDialogTest::TearDown() {
    platform::TraceStop();
    platform::offscreen::ResetWindows();
}

void DirDialogTest::Run(const std::vector<Step>& steps, int timeoutMs) {
    auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    auto expired = [deadline] { return Clock::now() > deadline; };
    // Closes a message box first (recording it), ends everything on expiry.
    auto guard = [this, expired](const Step& step) -> Step {
        return [this, expired, step] {
            if (HWND box = OwnedBox(Dialog())) {
                outcome.captions.push_back(platform::offscreen::WindowText(box));
                outcome.messages.push_back(MessageText());
                platform::offscreen::PressKey(VK_RETURN);
                return false;
            }
            if (expired()) {
                outcome.timedOut = true;
                if (Dialog() != 0) EndDialog(Dialog(), 99);
                return true;
            }
            return step();
        };
    };
    std::vector<Step> all;
    all.push_back([this] {
        outcome.ran = dialog.Execute() == 1;
        return true;
    });
    for (const Step& step : steps) all.push_back(guard(step));
    all.push_back(guard([this] { return Dialog() == 0; }));
    bool done = platform::offscreen::Run(all, timeoutMs + 5000);
    EXPECT_TRUE(done) << "the dialog's steps did not finish";
    EXPECT_FALSE(outcome.timedOut) << "a step waited too long";
}

std::string DirDialogTest::ItemText(int id) const {
    char text[300] = "";
    GetDlgItemText(Dialog(), id, text, sizeof text);
    return text;
}

std::vector<std::string> DirDialogTest::DirEntries() const {
    std::vector<std::string> entries;
    LRESULT count = SendDlgItemMessage(Dialog(), QevPathDialog::IdDlgDirs, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        char text[300] = "";
        SendDlgItemMessage(Dialog(), QevPathDialog::IdDlgDirs, LB_GETTEXT, static_cast<WPARAM>(i),
                           reinterpret_cast<LPARAM>(text));
        entries.push_back(text);
    }
    return entries;
}

int DirDialogTest::DirSelection() const {
    return static_cast<int>(
        SendDlgItemMessage(Dialog(), QevPathDialog::IdDlgDirs, LB_GETCURSEL, 0, 0));
}

bool DirDialogTest::DriveListDropped() const {
    return SendDlgItemMessage(Dialog(), QevPathDialog::IdDlgDrives, CB_GETDROPPEDSTATE, 0, 0) != 0;
}

Step Keys(std::vector<int> vks) {
    return [vks] {
        for (int vk : vks) platform::offscreen::PressKey(vk);
        return true;
    };
}

Step TypeText(std::string text) {
    return [text] {
        platform::offscreen::Type(text);
        return true;
    };
}

Step SetEdit(const DirDialogTest* test, std::string text) {
    return [test, text] {
        SetDlgItemText(test->Dialog(), QevPathDialog::IdDlgPath, text.c_str());
        SetFocus(GetDlgItem(test->Dialog(), QevPathDialog::IdDlgPath));
        return true;
    };
}

Step FocusItem(const DirDialogTest* test, int id) {
    return [test, id] {
        SetFocus(GetDlgItem(test->Dialog(), id));
        return true;
    };
}

Step Check(std::function<void()> check) {
    return [check] {
        check();
        return true;
    };
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace dirdialogtest
