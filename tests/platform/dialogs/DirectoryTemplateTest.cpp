// The program's own directory dialog template built with the standard
// controls: every control there, the Tab order, the mnemonics of its labels,
// Escape, and a picture of it.
#include <functional>
#include <string>

#include "DialogFixture.h"
#include "graphics/PathDialogIds.h"
#include "tests/helpers/GlyvantResources.h"


namespace dialogtest {
namespace {

namespace drv = platform::offscreen;

enum : int {
    kPath = DLG_PATH_EDIT,
    kDrives = DLG_DRIVES,
    kFolders = DLG_DIRS,
    kCurrent = DLG_CURRENT_DIR,
    kDrivesLabel = 1091,
};

std::string ClassOf(HWND hwnd) {
    char name[32] = "";
    GetClassName(hwnd, name, sizeof name);
    return name;
}

TEST_F(DialogTest, DirectoryDialogTemplate) {
    platform::res::ScopedResources program(platform::res::GlyvantScriptResources());
    const int result = RunDialog("DialogDir", owner, {[&] {
        struct Expected {
            int id;
            const char* cls;
        };
        const Expected controls[] = {{kPath, "EDIT"},     {kDrives, "COMBOBOX"},
                                     {kFolders, "LISTBOX"}, {kCurrent, "STATIC"},
                                     {kDrivesLabel, "STATIC"}, {IDOK, "BUTTON"},
                                     {IDCANCEL, "BUTTON"}};
        for (const Expected& c : controls) {
            EXPECT_NE(Item(c.id), HWND(0)) << c.id;
            EXPECT_EQ(ClassOf(Item(c.id)), c.cls) << c.id;
        }
        EXPECT_EQ(drv::WindowText(dialog), "Directory");
        EXPECT_EQ(GetFocus(), Item(kPath));
        return true;
    }, [&] {
        drv::PressKey(VK_TAB);
        return true;
    }, [&] {
        EXPECT_EQ(GetFocus(), Item(kFolders));
        drv::PressKey(VK_TAB);
        return true;
    }, [&] {
        EXPECT_EQ(GetFocus(), Item(kDrives));
        drv::PressKey(VK_TAB);
        return true;
    }, [&] {
        EXPECT_EQ(GetFocus(), Item(IDOK));
        drv::Chord({VK_SHIFT, VK_TAB});
        drv::Chord({VK_MENU, 'D'});
        return true;
    }, [&] {
        EXPECT_EQ(GetFocus(), Item(kPath));
        drv::Chord({VK_MENU, 'V'});
        return true;
    }, [&] {
        EXPECT_EQ(GetFocus(), Item(kDrives));
        SetDlgItemText(dialog, kPath, "c:\\fonts\\*.ttf");
        SetDlgItemText(dialog, kCurrent, "c:\\fonts");
        SendMessage(dialog, WM_NEXTDLGCTL, HandleParam(Item(kPath)), TRUE);
        return true;
    }, [&] {
        Picture("dialogdir.png");
        drv::PressKey(VK_ESCAPE);
        return true;
    }});
    EXPECT_EQ(result, IDCANCEL);
}

}  // namespace
}  // namespace dialogtest
