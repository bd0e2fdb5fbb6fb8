// The COMBOBOX class, drop-down list style (CBS_DROPDOWNLIST): a field
// showing the selected item, its button, and a list that drops down over
// everything, worked by keys and the mouse.
#ifndef GLYVANT_PLATFORM_CONTROLS_COMBO_BOX_H
#define GLYVANT_PLATFORM_CONTROLS_COMBO_BOX_H

#include <windows.h>

namespace platform::controls {

// Registers the class with the window manager (once).
void RegisterComboBoxClass();

}  // namespace platform::controls

#endif
