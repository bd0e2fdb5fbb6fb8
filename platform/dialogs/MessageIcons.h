// The message box icons, drawn as Windows 3.1 showed them: the stop sign for
// MB_ICONHAND, and round signs with "!", "i" and "?".
#ifndef GLYVANT_PLATFORM_DIALOGS_MESSAGE_ICONS_H
#define GLYVANT_PLATFORM_DIALOGS_MESSAGE_ICONS_H

#include <windows.h>

namespace platform::dialogs {

constexpr int kMessageIconSize = 32;

// True when `iconFlags` (the MB_ICON* bits) names an icon.
bool HasMessageIcon(UINT iconFlags);
// Draws the icon with its top left corner at (x, y).
void DrawMessageIcon(HDC dc, int x, int y, UINT iconFlags);

}  // namespace platform::dialogs

#endif
