// The LISTBOX class: a single-selection list of strings with keyboard and
// mouse selection, a vertical scroll bar, sorting and directory listings.
#ifndef GLYVANT_PLATFORM_CONTROLS_LIST_BOX_H
#define GLYVANT_PLATFORM_CONTROLS_LIST_BOX_H

#include <windows.h>

namespace platform::controls {

// Registers the class with the window manager (once).
void RegisterListBoxClass();

// The index of the item under a point of the list's client area, or -1.
int ListItemAt(HWND list, int x, int y);
// Whole items that fit the list's client area (at least 1).
int ListPageSize(HWND list);

}  // namespace platform::controls

#endif
