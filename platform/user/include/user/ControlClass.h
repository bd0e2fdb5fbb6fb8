// The window manager's side for the modules that bring built-in window
// classes (the standard controls, the dialog class, the help engine's
// windows): one call registers such a class.
#ifndef GLYVANT_PLATFORM_USER_CONTROL_CLASS_H
#define GLYVANT_PLATFORM_USER_CONTROL_CLASS_H

#include <windows.h>

namespace platform::user {

// What a built-in class sets of WNDCLASS; the rest stays 0.
struct ControlClass {
    LPCSTR name;
    WNDPROC proc;
    UINT style = 0;             // CS_ bits
    LPCSTR cursor = IDC_ARROW;  // a standard cursor; nullptr for none
    int background = -1;        // the COLOR_ index of the class brush; -1 for none
    int windowExtra = 0;        // cbWndExtra
    // Its windows stand for another program's (the help engine's): the task's
    // accelerator table never applies to keys meant for them.
    bool otherTask = false;
};

// Registers a built-in class once: later calls with the same name do
// nothing, UnregisterClass never removes it, and a program class of the same
// name is found first.
void RegisterControlClass(const ControlClass& c);

// Registers the standard controls and the dialog class, once. The window
// manager calls it on its first class lookup; the dialog manager, which
// builds on the controls, defines it (dialogs/BuiltinClasses.cpp), so that
// the window manager includes nothing of the modules above it.
void RegisterBuiltinClasses();

}  // namespace platform::user

#endif
