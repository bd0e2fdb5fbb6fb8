// The two exported window procedures, which turn every message of a window
// the library serves into a HandleMessage call on its window object.
// QEVFRAMEPROC (entry 1) serves the library's window classes and its modal
// dialogs; QEVSUBCLASSPROC (entry 2) serves subclassed controls.
#ifndef GLYVANT_FRAMEWORK_QEV_WINDOW_PROCS_H
#define GLYVANT_FRAMEWORK_QEV_WINDOW_PROCS_H

#include <windows.h>

LRESULT CALLBACK QEVFRAMEPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK QEVSUBCLASSPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

#endif
