// Draws the Windows 3.1 frame with GDI: sizing or dialog border, caption
// (active: navy with white text; inactive: white with black), the
// system-menu box (inverted in menu mode), the minimize and maximize boxes;
// and minimized windows as their icon with the title beneath.
#ifndef GLYVANT_PLATFORM_USER_FRAME_PAINTER_H
#define GLYVANT_PLATFORM_USER_FRAME_PAINTER_H

#include <windows.h>

namespace platform::user {

void PaintFrame(HWND hwnd);

}  // namespace platform::user

#endif
