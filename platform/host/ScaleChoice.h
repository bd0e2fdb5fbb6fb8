// The whole factor the sdl host shows the 640 x 480 screen at, chosen from
// the room the display gives; kept apart from SDL so a table of displays
// can test it.
#ifndef GLYVANT_PLATFORM_HOST_SCALE_CHOICE_H
#define GLYVANT_PLATFORM_HOST_SCALE_CHOICE_H

namespace platform::host {

// The display's usable area (without the desktop's panels) and the frame the
// window manager puts around a window, both sides together; 0 where unknown.
struct DisplayRoom {
    int usableWidth = 0, usableHeight = 0;
    int frameWidth = 0, frameHeight = 0;
};

constexpr int kMaxScale = 8;

// `setting` (GLYVANT_SCALE) when it is a whole number from 1 to kMaxScale;
// otherwise the largest factor whose window and frame fit the usable area,
// and 1 when none does or the area is unknown.
int ChooseScale(const char* setting, const DisplayRoom& room);

}  // namespace platform::host

#endif
