// The keyboard: key state, host keys to key messages, and the characters
// TranslateMessage makes of them (a US keyboard layout).
#ifndef GLYVANT_PLATFORM_USER_KEYBOARD_H
#define GLYVANT_PLATFORM_USER_KEYBOARD_H

#include <windows.h>

#include "host/Host.h"

namespace platform::user {

// GetKeyState follows the messages as the program retrieves them.
void NoteRetrievedInput(const MSG& msg);
// A host key or character event as a key message for the focus (or the
// active window); false when no window takes keyboard input.
bool KeyMessage(const host::HostEvent& event, MSG& out);
// The character of a key with these modifiers; 0 when it gives none.
int CharForKey(int vk, bool shift, bool ctrl, bool capsLock);
// The key (and whether Shift is needed) that types a character; false when
// no key of the layout does.
bool KeyForChar(int ch, int& vk, bool& shift);
// Forgets every key state (for a fresh task in tests).
void ResetKeyboard();

}  // namespace platform::user

#endif
