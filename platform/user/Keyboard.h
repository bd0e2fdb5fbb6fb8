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
// A key event the window manager takes for itself (menu mode, a keyboard
// move): the key state follows it as if the program had retrieved it.
void NoteTakenKey(const host::HostEvent& event);
// Whether Alt or F10 (vk) went down and now up with no other key or button
// between, as the key-up message is handled: the key that enters menu mode.
// True once for each such press.
bool MenuKeyAlone(int vk);
// Forgets every key state (for a fresh task in tests).
void ResetKeyboard();

}  // namespace platform::user

#endif
