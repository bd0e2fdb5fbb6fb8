// Window classes: the program's own and the built-in ones (the controls and
// the dialog class register themselves through RegisterControlClass,
// user/ControlClass.h). Inside the window manager only.
#ifndef GLYVANT_PLATFORM_USER_WINDOW_CLASSES_H
#define GLYVANT_PLATFORM_USER_WINDOW_CLASSES_H

#include <windows.h>

#include <memory>

#include "user/ControlClass.h"
#include "UserState.h"

namespace platform::user {

// Program classes first, then built-in ones; names compare without regard to case.
std::shared_ptr<ClassRecord> FindClass(LPCSTR name);
// A class name parameter is an atom when its pointer value is below 0x10000.
bool IsAtomName(LPCSTR name);

}  // namespace platform::user

#endif
