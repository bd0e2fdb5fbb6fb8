// The EDIT class, single line: caret, selection, the editing and clipboard
// keys, the mouse, the limit, and ES_AUTOHSCROLL's horizontal scrolling (a
// field without it takes no more text than it can show).
#ifndef GLYVANT_PLATFORM_CONTROLS_EDIT_H
#define GLYVANT_PLATFORM_CONTROLS_EDIT_H

#include <windows.h>

namespace platform::controls {

// Registers "EDIT" as a built-in class (once; later calls do nothing).
void RegisterEditClass();

LRESULT CALLBACK EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace platform::controls

#endif
