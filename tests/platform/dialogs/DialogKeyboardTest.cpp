// The dialog keyboard as a table: Tab, Shift+Tab, arrows in a group,
// mnemonics with and without Alt, Enter, Escape and Close; the default push
// button following the focus; DM_SETDEFID; WM_NEXTDLGCTL.
#include <algorithm>
#include <functional>

#include "DialogFixture.h"

namespace dialogtest {
namespace {

namespace drv = platform::offscreen;

struct KeyCase {
    const char* name;
    int startFocus;  // control id focused first
    std::function<void()> keys;
    int focusAfter;  // 0: not looked at
    int ended;       // DialogBox's result; 0 when the dialog keeps running
    int command;     // a WM_COMMAND id the procedure must have received; 0: none at all
};

const KeyCase kKeyCases[] = {
    {"Tab to the next tab stop", kNameEdit, [] { drv::PressKey(VK_TAB); }, kKindList, 0, 0},
    {"Shift+Tab wraps to the last tab stop", kNameEdit, [] { drv::Chord({VK_SHIFT, VK_TAB}); },
     kWantAllId, 0, 0},
    {"Tab skips labels and goes on over buttons", kCheck, [] { drv::PressKey(VK_TAB); }, IDOK, 0,
     0},
    {"Down moves within the group", IDOK, [] { drv::PressKey(VK_DOWN); }, IDCANCEL, 0, 0},
    {"Up wraps within the group", IDOK, [] { drv::PressKey(VK_UP); }, kHelp, 0, 0},
    {"arrows stay in a control that wants them", kKindList, [] { drv::PressKey(VK_DOWN); },
     kKindList, 0, 0},
    {"Alt+mnemonic of a label focuses the control after it", IDOK,
     [] { drv::Chord({VK_MENU, 'N'}); }, kNameEdit, 0, 0},
    {"plain mnemonic outside an edit", IDCANCEL, [] { drv::Type("k"); }, kKindList, 0, 0},
    {"plain letters in an edit are typing", kNameEdit, [] { drv::Type("k"); }, kNameEdit, 0, 0},
    {"Alt+mnemonic from inside an edit", kNameEdit, [] { drv::Chord({VK_MENU, 'K'}); }, kKindList,
     0, 0},
    {"a label without prefixes has no mnemonic", kKindList, [] { drv::Chord({VK_MENU, 'P'}); },
     kKindList, 0, 0},
    {"mnemonic of a push button presses it", kKindList, [] { drv::Chord({VK_MENU, 'H'}); },
     kKindList, 0, kHelp},
    {"mnemonic of a check box focuses and toggles it", kNameEdit,
     [] { drv::Chord({VK_MENU, 'C'}); }, kCheck, 0, kCheck},
    {"Enter in an edit is the default button's command", kNameEdit,
     [] { drv::PressKey(VK_RETURN); }, 0, IDOK, IDOK},
    {"Enter on a push button is its own command", IDCANCEL, [] { drv::PressKey(VK_RETURN); }, 0,
     IDCANCEL, IDCANCEL},
    {"Enter on a control that wants every key stays there", kWantAllId,
     [] { drv::PressKey(VK_RETURN); }, kWantAllId, 0, 0},
    {"Escape is Cancel", kNameEdit, [] { drv::PressKey(VK_ESCAPE); }, 0, IDCANCEL, IDCANCEL},
    {"Escape in a control that wants every key stays there", kWantAllId,
     [] { drv::PressKey(VK_ESCAPE); }, kWantAllId, 0, 0},
    {"Alt+F4 is Cancel", kKindList, [] { drv::Chord({VK_MENU, VK_F4}); }, 0, IDCANCEL, IDCANCEL},
};

TEST_F(DialogTest, DialogKeyboard) {
    for (const KeyCase& c : kKeyCases) {
        commands.clear();
        const int result = RunDialog("TESTDLG", owner, {[&] {
            SetFocus(Item(c.startFocus));
            c.keys();
            return true;
        }, [&] {
            if (c.focusAfter) {
                EXPECT_EQ(GetFocus(), Item(c.focusAfter)) << c.name;
            }
            if (c.ended == 0) EndDialog(dialog, 99);
            return true;
        }});
        EXPECT_EQ(result, c.ended ? c.ended : 99) << c.name;
        if (c.command) {
            EXPECT_NE(std::find(commands.begin(), commands.end(), WPARAM(c.command)),
                      commands.end())
                << c.name;
        } else {
            EXPECT_TRUE(commands.empty()) << c.name;
        }
    }
}

TEST_F(DialogTest, KeysTheDialogKeepsReachNoControl) {
    RunDialog("TESTDLG", owner, {[&] {
        platform::TraceStart();
        drv::PressKey(VK_TAB);
        return true;
    }, [&] {
        // The edit lost the focus without seeing the Tab key, and no WM_CHAR went anywhere.
        EXPECT_TRUE(usertest::MessagesOf(Item(kNameEdit), {WM_KEYDOWN, WM_CHAR}).empty());
        EXPECT_TRUE(usertest::MessagesOf(Item(kKindList), {WM_CHAR}).empty());
        EXPECT_EQ(usertest::MessagesOf(Item(kKindList), {WM_KEYUP}).size(), 1u);
        EndDialog(dialog, IDOK);
        return true;
    }});
}

TEST_F(DialogTest, CheckBoxMnemonicToggles) {
    RunDialog("TESTDLG", owner, {[&] {
        drv::Chord({VK_MENU, 'C'});
        return true;
    }, [&] {
        EXPECT_EQ(IsDlgButtonChecked(dialog, kCheck), 1u);
        drv::Chord({VK_MENU, 'C'});
        return true;
    }, [&] {
        EXPECT_EQ(IsDlgButtonChecked(dialog, kCheck), 0u);
        EndDialog(dialog, IDOK);
        return true;
    }});
}

LONG ButtonKind(HWND button) { return GetWindowLong(button, GWL_STYLE) & 0x0F; }

TEST_F(DialogTest, DefaultPushButtonFollowsTheFocus) {
    RunDialog("TESTDLG", owner, {[&] {
        EXPECT_EQ(ButtonKind(Item(IDOK)), 1);
        SendMessage(dialog, WM_NEXTDLGCTL, HandleParam(Item(IDCANCEL)), TRUE);
        return true;
    }, [&] {
        EXPECT_EQ(GetFocus(), Item(IDCANCEL));
        EXPECT_EQ(ButtonKind(Item(IDCANCEL)), 1);
        EXPECT_EQ(ButtonKind(Item(IDOK)), 0);
        drv::PressKey(VK_TAB);  // to Help
        return true;
    }, [&] {
        EXPECT_EQ(ButtonKind(Item(kHelp)), 1);
        EXPECT_EQ(ButtonKind(Item(IDCANCEL)), 0);
        drv::PressKey(VK_TAB);  // off the push buttons: OK is the default again
        return true;
    }, [&] {
        EXPECT_EQ(GetFocus(), Item(kWantAllId));
        EXPECT_EQ(ButtonKind(Item(IDOK)), 1);
        EXPECT_EQ(ButtonKind(Item(kHelp)), 0);
        EndDialog(dialog, IDOK);
        return true;
    }});
}

TEST_F(DialogTest, SetDefIdChangesWhatEnterSends) {
    hook = [](HWND hwnd, UINT message, WPARAM, LPARAM, LRESULT&) {
        if (message == WM_INITDIALOG) SendMessage(hwnd, DM_SETDEFID, kHelp, 0);
        return false;
    };
    RunDialog("TESTDLG", owner, {[&] {
        EXPECT_EQ(SendMessage(dialog, DM_GETDEFID, 0, 0), MAKELONG(kHelp, DC_HASDEFID));
        EXPECT_EQ(ButtonKind(Item(kHelp)), 1);
        EXPECT_EQ(ButtonKind(Item(IDOK)), 0);
        drv::PressKey(VK_RETURN);
        return true;
    }, [&] {
        EXPECT_EQ(commands, std::vector<WPARAM>{WPARAM(kHelp)});
        EndDialog(dialog, IDOK);
        return true;
    }});
}

TEST_F(DialogTest, EnterWithTheDefaultButtonDisabledOnlyBeeps) {
    RunDialog("TESTDLG", owner, {[&] {
        EnableWindow(Item(IDOK), FALSE);
        platform::TraceStart();
        drv::PressKey(VK_RETURN);
        return true;
    }, [&] {
        EXPECT_TRUE(commands.empty());
        EXPECT_EQ(platform::TraceCount("MessageBeep"), 1u);
        EndDialog(dialog, IDOK);
        return true;
    }});
}

TEST_F(DialogTest, NextDialogControlMovesLikeTab) {
    RunDialog("TESTDLG", owner, {[&] {
        SendMessage(dialog, WM_NEXTDLGCTL, 0, FALSE);
        EXPECT_EQ(GetFocus(), Item(kKindList));
        SendMessage(dialog, WM_NEXTDLGCTL, 1, FALSE);
        EXPECT_EQ(GetFocus(), Item(kNameEdit));
        EndDialog(dialog, IDOK);
        return true;
    }});
}

TEST_F(DialogTest, FocusComesBackAfterAnotherWindowWasActive) {
    HWND other = 0;
    RunDialog("TESTDLG", owner, {[&] {
        SetFocus(Item(kHelp));
        other = Top("Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 300, 200, 100);
        return true;
    }, [&] {
        EXPECT_EQ(GetActiveWindow(), other);
        SetActiveWindow(dialog);
        return true;
    }, [&] {
        EXPECT_EQ(GetFocus(), Item(kHelp));
        EndDialog(dialog, IDOK);
        return true;
    }});
}

}  // namespace
}  // namespace dialogtest
