// QevDialog: a template run modally with its messages handled by the object,
// the ways a run ends and what Execute and accepted say about it, and a
// template that cannot be built.
#include "framework/QevWindowRegistry.h"
#include "graphics/QevDialog.h"

#include "res/ResourceLookup.h"
#include "tests/framework/WindowTestSupport.h"

#include <offscreen_driver.h>
#include <platform_ext.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

namespace drv = platform::offscreen;
namespace res = platform::res;

// A small dialog: a label, then OK (the default), Cancel and a third button.
const res::DialogControl kControls[] = {
    {"STATIC", "Probe:", -1, WS_CHILD | WS_VISIBLE, 4, 4, 40, 8},
    {"BUTTON", "OK", IDOK, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 4, 16, 40, 14},
    {"BUTTON", "Cancel", IDCANCEL, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 48, 16, 40, 14},
    {"BUTTON", "More", 3, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 92, 16, 40, 14},
};
const res::DialogTemplate kDialogs[] = {
    {"PROBEDLG", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 10, 10, 140, 40, "Probe", 0,
     "", kControls, sizeof kControls / sizeof kControls[0]},
};
const res::ResourceSet kResources{"", nullptr, 0, kDialogs, 1, nullptr, 0, nullptr, 0};

struct Handled {
    UINT message;
    WPARAM wParam;
    LRESULT result;
    HWND handle;
};

// Records each message with the result the dialog base gave it; a hook may
// take a message first (true: handled, not passed on).
class ProbeDialog : public QevDialog {
public:
    std::vector<Handled> handled;
    std::function<bool(ProbeDialog&)> hook;

    ProbeDialog() { className = "ProbeDlg"; }
    LRESULT HandleMessage() override {
        if (hook && hook(*this)) return 0;
        const LRESULT result = QevDialog::HandleMessage();
        handled.push_back({message, wParam, result, handle});
        return result;
    }
};

class Dialog : public wintest::WindowTest {
protected:
    void SetUp() override {
        drv::Use();
        drv::ResetWindows();
        wintest::WindowTest::SetUp();
    }
    void TearDown() override {
        wintest::WindowTest::TearDown();
        drv::ResetWindows();
    }
    // Runs the dialog with the steps handed to its modal loop.
    BOOL Run(QevDialog& dialog, std::vector<drv::Step> steps) {
        drv::Install(std::move(steps), 5000);
        const BOOL result = dialog.Execute();
        EXPECT_TRUE(drv::StepsDone());
        EXPECT_FALSE(drv::TimedOut());
        return result;
    }
    // A step that waits for the dialog's window, then acts once.
    static drv::Step Once(QevDialog& dialog, std::function<void(HWND)> act) {
        return [&dialog, act] {
            if (!IsWindowVisible(dialog.GetHandle())) return false;
            act(dialog.GetHandle());
            return true;
        };
    }

    wintest::Watchdog watchdog{30};
    res::ScopedResources resources{kResources};
};

TEST_F(Dialog, EndingsGiveExecuteAndAccepted) {
    struct Case {
        const char* name;
        std::function<void(ProbeDialog&, HWND)> end;
        BOOL accepted;
    };
    const Case cases[] = {
        {"Enter presses the default OK", [](ProbeDialog&, HWND) { drv::PressKey(VK_RETURN); }, 1},
        {"Escape is Cancel", [](ProbeDialog&, HWND) { drv::PressKey(VK_ESCAPE); }, 0},
        {"Alt+F4 closes as Cancel", [](ProbeDialog&, HWND) { drv::Chord({VK_MENU, VK_F4}); }, 0},
        {"OK with a notification code",
         [](ProbeDialog&, HWND h) { SendMessage(h, WM_COMMAND, IDOK, MAKELPARAM(0, 5)); }, 1},
        {"another button does not end it, then Cancel",
         [](ProbeDialog&, HWND h) {
             SendMessage(h, WM_COMMAND, 3, 0);
             EXPECT_TRUE(IsWindow(h));
             SendMessage(h, WM_COMMAND, IDCANCEL, 0);
         },
         0},
        {"Finish with a code of its own", [](ProbeDialog& d, HWND) { d.Finish(7); }, 0},
    };
    ProbeDialog dialog;  // one object, run again for every case
    for (const Case& k : cases) {
        dialog.accepted = !k.accepted;
        HWND window = 0;
        EXPECT_EQ(Run(dialog, {Once(dialog, [&](HWND h) {
                      window = h;
                      k.end(dialog, h);
                  })}),
                  1)
            << k.name;
        EXPECT_EQ(dialog.accepted, k.accepted) << k.name;
        EXPECT_EQ(dialog.GetHandle(), HWND(0)) << k.name;
        EXPECT_FALSE(IsWindow(window)) << k.name;
        EXPECT_EQ(frameRegistry.map.Find(window), nullptr) << k.name;
    }
}

TEST_F(Dialog, InitDialogAnswersOneAndEveryOtherMessageZero) {
    ProbeDialog dialog;
    HWND focused = 0, okButton = 0;
    ASSERT_EQ(Run(dialog, {Once(dialog, [&](HWND h) {
                  focused = GetFocus();
                  okButton = GetDlgItem(h, IDOK);
                  EXPECT_EQ(SendMessage(h, WM_USER + 5, 0, 0), 0);
                  drv::PressKey(VK_ESCAPE);
              })}),
              1);
    // The first tab stop has the focus after WM_INITDIALOG's 1.
    EXPECT_EQ(focused, okButton);
    ASSERT_FALSE(dialog.handled.empty());
    const HWND window = dialog.handled.front().handle;
    EXPECT_NE(window, HWND(0));
    size_t inits = 0;
    for (const Handled& h : dialog.handled) {
        EXPECT_EQ(h.handle, window) << "message " << h.message;
        if (h.message == WM_INITDIALOG) {
            ++inits;
            EXPECT_EQ(h.result, 1);
        } else {
            EXPECT_EQ(h.result, 0) << "message " << h.message;
        }
    }
    EXPECT_EQ(inits, 1u);
    EXPECT_EQ(dialog.handled.back().message, WM_NCDESTROY);
}

TEST_F(Dialog, DerivedHandlerThatKeepsOkKeepsTheDialogOpen) {
    ProbeDialog dialog;
    int oks = 0;
    dialog.hook = [&](ProbeDialog& d) {
        if (d.message != WM_COMMAND || d.wParam != IDOK) return false;
        ++oks;
        return true;
    };
    bool openAfterOk = false;
    ASSERT_EQ(Run(dialog, {Once(dialog, [](HWND) { drv::PressKey(VK_RETURN); }),
                           [&] {
                               if (oks == 0) return false;
                               openAfterOk = IsWindow(dialog.GetHandle());
                               drv::PressKey(VK_ESCAPE);
                               return true;
                           }}),
              1);
    EXPECT_EQ(oks, 1);
    EXPECT_TRUE(openAfterOk);
    EXPECT_EQ(dialog.accepted, 0);
}

TEST_F(Dialog, OwnerIsThePassedParent) {
    wintest::Recorder<QevFrame> owner;
    ASSERT_EQ(owner.Open(), 1);
    ProbeDialog dialog;
    dialog.parent = owner.GetHandle();
    HWND seenOwner = 0;
    BOOL ownerEnabled = 1;
    ASSERT_EQ(Run(dialog, {Once(dialog, [&](HWND h) {
                  seenOwner = GetWindow(h, GW_OWNER);
                  ownerEnabled = IsWindowEnabled(owner.GetHandle());
                  drv::PressKey(VK_RETURN);
              })}),
              1);
    EXPECT_EQ(seenOwner, owner.GetHandle());
    EXPECT_EQ(ownerEnabled, 0);
    EXPECT_EQ(dialog.accepted, 1);
    owner.Destroy();
}

TEST_F(Dialog, TemplateThatCannotBeBuiltGivesZeroAndNotAccepted) {
    struct Case {
        const char* name;
        LPCSTR templateName;
    };
    const Case cases[] = {{"unknown name", "NoSuchDialog"}, {"no name", nullptr}};
    for (const Case& k : cases) {
        ProbeDialog dialog;
        dialog.className = k.templateName;
        dialog.accepted = 1;
        EXPECT_EQ(dialog.Execute(), 0) << k.name;
        EXPECT_EQ(dialog.accepted, 0) << k.name;
        EXPECT_EQ(dialog.GetHandle(), HWND(0)) << k.name;
    }
}

}  // namespace
