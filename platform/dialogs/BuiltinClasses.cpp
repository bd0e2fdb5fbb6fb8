// The system's own window classes: the standard controls and the dialog
// class, registered on the window manager's first class lookup (the window
// manager declares RegisterBuiltinClasses and calls it; the dialog manager,
// which builds on the controls, defines it). A static library leaves out
// objects nothing refers to, so the classes cannot rely on initializers of
// their own: this table refers to each of them.
#include "controls/Button.h"
#include "controls/ComboBox.h"
#include "controls/Edit.h"
#include "controls/ListBox.h"
#include "controls/Static.h"
#include "DialogClass.h"
#include "user/ControlClass.h"

namespace platform::user {

void RegisterBuiltinClasses() {
    static const bool registered = [] {
        constexpr void (*kRegister[])() = {
            controls::RegisterButtonClass, controls::RegisterEditClass,
            controls::RegisterStaticClass, controls::RegisterListBoxClass,
            controls::RegisterComboBoxClass, dialogs::RegisterDialogClass,
        };
        for (auto registerClass : kRegister) registerClass();
        return true;
    }();
    (void)registered;
}

}  // namespace platform::user
