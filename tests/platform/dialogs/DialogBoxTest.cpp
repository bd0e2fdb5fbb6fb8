// DialogBox from a template: placement in dialog units, the template font,
// WM_SETFONT and WM_INITDIALOG, the first focus, the owner disabled while the
// dialog runs, EndDialog's result, and the dialogs that cannot be built.
#include <platform_ext.h>

#include "DialogFixture.h"

namespace dialogtest {
namespace {

namespace drv = platform::offscreen;
using usertest::Deliveries;

RECT ClientOnScreen(HWND hwnd) {
    RECT r;
    GetClientRect(hwnd, &r);
    POINT p{0, 0};
    ClientToScreen(hwnd, &p);
    return RECT{p.x, p.y, static_cast<int16_t>(p.x + r.right),
                static_cast<int16_t>(p.y + r.bottom)};
}

// A control's rectangle in its dialog's client coordinates.
RECT InDialog(HWND dialog, HWND control) {
    RECT c = ClientOnScreen(dialog), w;
    GetWindowRect(control, &w);
    return RECT{static_cast<int16_t>(w.left - c.left), static_cast<int16_t>(w.top - c.top),
                static_cast<int16_t>(w.right - c.left), static_cast<int16_t>(w.bottom - c.top)};
}

void ExpectRect(const RECT& r, int left, int top, int right, int bottom, const char* what) {
    EXPECT_EQ(r.left, left) << what;
    EXPECT_EQ(r.top, top) << what;
    EXPECT_EQ(r.right, right) << what;
    EXPECT_EQ(r.bottom, bottom) << what;
}

TEST_F(DialogTest, WithoutTemplateFontTheSystemUnitsPlaceEverything) {
    const int result = RunDialog("nofont", owner, {[&] {
        // Dialog units: x * 8 / 4, y * 16 / 8. The client area sits at (8, 4)
        // units from the owner's client area.
        RECT ownerClient = ClientOnScreen(owner), client = ClientOnScreen(dialog);
        EXPECT_EQ(client.left - ownerClient.left, 16);
        EXPECT_EQ(client.top - ownerClient.top, 8);
        EXPECT_EQ(client.right - client.left, 200);
        EXPECT_EQ(client.bottom - client.top, 100);
        ExpectRect(InDialog(dialog, GetDlgItem(dialog, 201)), 20, 40, 100, 64, "edit");
        ExpectRect(InDialog(dialog, GetDlgItem(dialog, IDOK)), 120, 40, 180, 68, "button");
        EXPECT_EQ(SendMessage(dialog, WM_GETFONT, 0, 0), 0);
        EXPECT_EQ(usertest::MessagesOf(GetDlgItem(dialog, 201), {WM_SETFONT}).size(), 0u);
        EndDialog(dialog, 42);
        return true;
    }});
    EXPECT_EQ(result, 42);
}

TEST_F(DialogTest, TemplateFontGivesBaseUnitsAndReachesEveryControl) {
    // The base units of the template's font, measured the way any program can.
    HFONT probe = CreateFont(-11, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0,
                             VARIABLE_PITCH | FF_SWISS, "Helv");
    HDC dc = GetDC(0);
    HGDIOBJ old = SelectObject(dc, probe);
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(0, dc);
    DeleteObject(probe);
    const int bx = tm.tmAveCharWidth, by = tm.tmHeight;
    ASSERT_GT(bx, 3);
    ASSERT_LT(bx, 9);  // a small face, unlike the system font's 8 x 16

    RunDialog("TestDlg", owner, {[&] {
        ExpectRect(InDialog(dialog, Item(kNameEdit)), 4 * bx / 4, 14 * by / 8,
                   4 * bx / 4 + 80 * bx / 4, 14 * by / 8 + 12 * by / 8, "edit");
        ExpectRect(InDialog(dialog, Item(IDOK)), 100 * bx / 4, 4 * by / 8,
                   100 * bx / 4 + 50 * bx / 4, 4 * by / 8 + 14 * by / 8, "OK");
        RECT client = ClientOnScreen(dialog);
        EXPECT_EQ(client.right - client.left, 160 * bx / 4);
        HFONT font = static_cast<HFONT>(SendMessage(dialog, WM_GETFONT, 0, 0));
        EXPECT_NE(font, HFONT(0));
        // WM_SETFONT with the dialog's font reached every control, before WM_INITDIALOG.
        size_t init = 0, fonts = 0, fontsBeforeInit = 0;
        std::vector<usertest::Delivery> all = Deliveries({WM_SETFONT, WM_INITDIALOG});
        for (size_t i = 0; i < all.size(); ++i) {
            if (all[i].message == WM_INITDIALOG && all[i].hwnd == dialog) init = i;
            if (all[i].message == WM_SETFONT && IsChild(dialog, all[i].hwnd)) {
                EXPECT_EQ(ParamHandle<HFONT>(all[i].wParam), font);
                ++fonts;
                if (init == 0) ++fontsBeforeInit;
            }
        }
        EXPECT_EQ(fonts, std::size_t{10});
        EXPECT_EQ(fontsBeforeInit, std::size_t{10});
        char caption[32];
        GetWindowText(dialog, caption, sizeof caption);
        EXPECT_STREQ(caption, "Test Dialog");
        EXPECT_EQ(GetWindowLong(dialog, GWL_EXSTYLE) & WS_EX_DLGMODALFRAME, WS_EX_DLGMODALFRAME);
        EndDialog(dialog, IDOK);
        return true;
    }});
}

TEST_F(DialogTest, InitDialogTrueFocusesTheFirstTabStopWithItsTextSelected) {
    RunDialog("TESTDLG", owner, {[&] {
        EXPECT_EQ(GetFocus(), Item(kNameEdit));
        EXPECT_EQ(GetActiveWindow(), dialog);
        bool selected = false;
        for (const usertest::Delivery& d : Deliveries({kEmSetSel}))
            selected |= d.hwnd == Item(kNameEdit) && d.lParam == MAKELPARAM(0, 0xFFFF);
        EXPECT_TRUE(selected);
        EndDialog(dialog, IDOK);
        return true;
    }});
}

TEST_F(DialogTest, InitDialogFalseKeepsTheFocusTheProcedureChose) {
    initResult = FALSE;
    hook = [&](HWND hwnd, UINT message, WPARAM, LPARAM, LRESULT&) {
        if (message == WM_INITDIALOG) SetFocus(GetDlgItem(hwnd, kHelp));
        return false;
    };
    RunDialog("TESTDLG", owner, {[&] {
        EXPECT_EQ(GetFocus(), Item(kHelp));
        EndDialog(dialog, IDOK);
        return true;
    }});
}

TEST_F(DialogTest, OwnerIsDisabledWhileTheDialogRunsThenEnabledAndActive) {
    const int result = RunDialog("TESTDLG", owner, {[&] {
        EXPECT_FALSE(IsWindowEnabled(owner));
        EXPECT_EQ(GetWindow(dialog, GW_OWNER), owner);
        // A click on the owner does nothing while the dialog runs.
        drv::Click(400, 300);
        return true;
    }, [&] {
        EXPECT_EQ(GetActiveWindow(), dialog);
        EndDialog(dialog, 7);
        return true;
    }});
    EXPECT_EQ(result, 7);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(GetActiveWindow(), owner);
    EXPECT_FALSE(IsWindow(dialog));
}

TEST_F(DialogTest, ADisabledOwnerStaysDisabled) {
    EnableWindow(owner, FALSE);
    RunDialog("TESTDLG", owner, {[&] {
        EndDialog(dialog, IDOK);
        return true;
    }});
    EXPECT_FALSE(IsWindowEnabled(owner));
}

TEST_F(DialogTest, EndDialogInInitDialogEndsBeforeTheDialogShows) {
    hook = [&](HWND hwnd, UINT message, WPARAM, LPARAM, LRESULT& result) {
        if (message != WM_INITDIALOG) return false;
        EndDialog(hwnd, 3);
        result = TRUE;
        return true;
    };
    EXPECT_EQ(RunDialog("TESTDLG", owner, {}), 3);
    EXPECT_EQ(platform::TraceCount("ShowWindow"), 0u);
    EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(DialogTest, DialogsThatCannotBeBuiltGiveMinusOneAndLeaveNothing) {
    struct Case {
        const char* name;
        const char* templateName;
        bool faultWindow;
    };
    const Case cases[] = {
        {"missing template", "NoSuchDialog", false},
        {"null name", nullptr, false},
        {"control of an unknown class", "BADCLASS", false},
        {"dialog window cannot be created", "TESTDLG", true},
    };
    for (const Case& c : cases) {
        if (c.faultWindow) platform::InjectFault(platform::Fault::NextWindowCreation);
        dialog = 0;
        EXPECT_EQ(DialogBox(0, c.templateName, owner, nullptr), -1) << c.name;
        EXPECT_EQ(GetWindow(owner, GW_HWNDNEXT), HWND(0)) << c.name;
        EXPECT_TRUE(IsWindowEnabled(owner)) << c.name;
        EXPECT_EQ(dialog, HWND(0)) << c.name;
        platform::ClearFaults();
    }
}

TEST_F(DialogTest, WithoutOwnerTheTemplateIsPlacedOnTheScreenAndKeptOnIt) {
    RunDialog("NOFONT", 0, {[&] {
        RECT client = ClientOnScreen(dialog), window;
        GetWindowRect(dialog, &window);
        EXPECT_EQ(client.left, 16);
        // 8 pixels down would put the caption above the screen's top edge.
        EXPECT_EQ(window.top, 0);
        EXPECT_GT(client.top, 8);
        EXPECT_EQ(GetWindow(dialog, GW_OWNER), HWND(0));
        EndDialog(dialog, IDOK);
        return true;
    }});
    EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(DialogTest, QuitMessageEndsTheLoopAndIsPostedAgain) {
    drv::Install({[&] {
        PostQuitMessage(5);
        return true;
    }}, 5000);
    const int result = DialogBox(0, "TESTDLG", owner, nullptr);
    EXPECT_TRUE(drv::StepsDone());
    EXPECT_EQ(result, -1);
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_TRUE(IsWindowEnabled(owner));
    // The quit is still there for the program's own loop.
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, 0, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 5);
}

TEST_F(DialogTest, Picture) {
    RunDialog("TESTDLG", owner, {[&] {
        CheckDlgButton(dialog, kCheck, 1);
        drv::PressKey(VK_TAB);
        return true;
    }, [&] {
        Picture("dialog.png");
        // Dialogs are white inside, with the modal frame and an active caption.
        RECT c = ClientOnScreen(dialog);
        EXPECT_EQ(drv::ScreenPixel(c.right - 3, c.bottom - 3), 0xFFFFFFu);
        EndDialog(dialog, IDOK);
        return true;
    }});
}

}  // namespace
}  // namespace dialogtest
