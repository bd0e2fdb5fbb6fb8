// The dialog item helpers by id, MapDialogRect, and how the dialog
// procedure's answers are taken (DWL_MSGRESULT, FALSE for default handling).
#include "DialogFixture.h"

namespace dialogtest {
namespace {

TEST_F(DialogTest, ItemTextsAndChecks) {
    RunDialog("TESTDLG", owner, {[&] {
        char buffer[16] = "junk";
        EXPECT_EQ(GetDlgItemText(dialog, kNameEdit, buffer, sizeof buffer), 5);
        EXPECT_STREQ(buffer, "hello");
        SetDlgItemText(dialog, kNameEdit, "c:\\fonts");
        EXPECT_EQ(GetDlgItemText(dialog, kNameEdit, buffer, 4), 3);  // cut to the buffer
        EXPECT_STREQ(buffer, "c:\\");
        // A missing id reads as empty and changes nothing.
        EXPECT_EQ(GetDlgItemText(dialog, 999, buffer, sizeof buffer), 0);
        EXPECT_STREQ(buffer, "");
        SetDlgItemText(dialog, 999, "x");
        EXPECT_EQ(SendDlgItemMessage(dialog, 999, WM_GETTEXTLENGTH, 0, 0), 0);
        EXPECT_EQ(SendDlgItemMessage(dialog, kNameEdit, WM_GETTEXTLENGTH, 0, 0), 8);
        CheckDlgButton(dialog, kCheck, 1);
        EXPECT_EQ(IsDlgButtonChecked(dialog, kCheck), 1u);
        CheckDlgButton(dialog, kCheck, 0);
        EXPECT_EQ(IsDlgButtonChecked(dialog, kCheck), 0u);
        EndDialog(dialog, IDOK);
        return true;
    }});
}

TEST_F(DialogTest, ItemNumbers) {
    struct Case {
        const char* text;
        BOOL isSigned;
        BOOL translated;
        UINT value;
    };
    const Case cases[] = {
        {"42", FALSE, TRUE, 42},        {"  7 ", FALSE, TRUE, 7},    {"65535", FALSE, TRUE, 65535},
        {"65536", FALSE, FALSE, 0},     {"-1", FALSE, FALSE, 0},     {"-1", TRUE, TRUE, 0xFFFF},
        {"-32768", TRUE, TRUE, 0x8000}, {"32768", TRUE, FALSE, 0},   {"12a", FALSE, FALSE, 0},
        {"", FALSE, FALSE, 0},          {"   ", FALSE, FALSE, 0},
    };
    RunDialog("TESTDLG", owner, {[&] {
        for (const Case& c : cases) {
            SetDlgItemText(dialog, kNameEdit, c.text);
            BOOL translated = 2;
            EXPECT_EQ(GetDlgItemInt(dialog, kNameEdit, &translated, c.isSigned), c.value) << c.text;
            EXPECT_EQ(translated, c.translated) << c.text;
        }
        SetDlgItemInt(dialog, kNameEdit, 0xFFFF, TRUE);
        EXPECT_EQ(platform::offscreen::WindowText(Item(kNameEdit)), "-1");
        SetDlgItemInt(dialog, kNameEdit, 0xFFFF, FALSE);
        EXPECT_EQ(platform::offscreen::WindowText(Item(kNameEdit)), "65535");
        EXPECT_EQ(GetDlgItemInt(dialog, 999, nullptr, FALSE), 0u);
        EndDialog(dialog, IDOK);
        return true;
    }});
}

TEST_F(DialogTest, MapDialogRectUsesTheDialogsBaseUnits) {
    RunDialog("NOFONT", owner, {[&] {
        RECT r{4, 8, 44, 20};
        MapDialogRect(dialog, &r);
        EXPECT_EQ(r.left, 8);
        EXPECT_EQ(r.top, 16);
        EXPECT_EQ(r.right, 88);
        EXPECT_EQ(r.bottom, 40);
        EndDialog(dialog, IDOK);
        return true;
    }});
}

TEST_F(DialogTest, HandledMessagesAnswerWithTheMessageResult) {
    constexpr UINT kAsk = WM_USER + 50;
    hook = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
        if (message != kAsk) return false;
        if (wParam) SetWindowLong(hwnd, DWL_MSGRESULT, 1234);
        result = wParam ? TRUE : FALSE;  // FALSE: the dialog manager's default answer
        return true;
    };
    RunDialog("TESTDLG", owner, {[&] {
        EXPECT_EQ(SendMessage(dialog, kAsk, 1, 0), 1234);
        EXPECT_EQ(SendMessage(dialog, kAsk, 0, 0), 0);
        EndDialog(dialog, IDOK);
        return true;
    }});
}

// A dialog without a procedure gets the default handling throughout: the
// first tab stop takes the focus.
TEST_F(DialogTest, DialogWithoutProcedureFocusesTheFirstTabStop) {
    platform::offscreen::Install({[] {
        HWND focus = GetFocus();
        EXPECT_EQ(GetDlgCtrlID(focus), kNameEdit);
        EndDialog(GetParent(focus), 9);
        return true;
    }}, 5000);
    EXPECT_EQ(DialogBox(0, "TESTDLG", owner, nullptr), 9);
    EXPECT_TRUE(platform::offscreen::StepsDone());
}

}  // namespace
}  // namespace dialogtest
