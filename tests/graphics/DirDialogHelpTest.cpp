// F1 in the directory dialog opens the help at the dialog's topic, from
// whichever control has the focus; other keys still reach the controls.
#include "tests/graphics/DirDialogFixture.h"

namespace dirdialogtest {
namespace {

// The help window, when it is the active one.
HWND ActiveHelp() {
    HWND w = GetActiveWindow();
    char name[32] = "";
    GetClassName(w, name, sizeof name);
    return std::string(name) == "HelpFrame" ? w : 0;
}

class DirDialogHelp : public DirDialogTest {
protected:
    void SetUp() override {
        DirDialogTest::SetUp();
        testhelp::WriteHostFile(machine.SystemDrive() + "/help/test.hlp",
                                "@topic index Index\nx\n@topic dirdialog Choosing a folder\n@context 20\ny\n");
        platform::ResetMachine();
        dialog.helpFile = "C:\\HELP\\TEST.HLP";
    }
};

TEST_F(DirDialogHelp, F1OpensTheDialogsTopicFromEveryControl) {
    dialog.SetInitialPath("c:\\fonts\\*.*");
    for (int id : {QevPathDialog::IdDlgPath, QevPathDialog::IdDlgDirs, QevPathDialog::IdDlgDrives}) {
        std::string topic;
        std::string edit;
        Run({FocusItem(this, id), Keys({VK_F1}), Check([&] {
                 HWND help = ActiveHelp();
                 topic = help != 0 ? platform::offscreen::WindowText(GetDlgItem(help, 100)) : "";
                 WinHelp(Dialog(), dialog.helpFile, HELP_QUIT, 0);
                 SetActiveWindow(Dialog());
                 edit = ItemText(QevPathDialog::IdDlgPath);
             }),
             Keys({VK_ESCAPE})});
        EXPECT_EQ(topic, "Choosing a folder") << "focus on control " << id;
        EXPECT_EQ(edit, "c:\\fonts") << "F1 is not typed into the edit line";
        EXPECT_EQ(dialog.accepted, 0);
    }
}

}  // namespace
}  // namespace dirdialogtest
