// A part of the screen copied into a window's own pixels, each screen pixel
// a square of `scale` by `scale`: what the sdl host hands the display when it
// draws straight into the window (no renderer, no texture between).
#ifndef GLYVANT_PLATFORM_HOST_SCALED_COPY_H
#define GLYVANT_PLATFORM_HOST_SCALED_COPY_H

#include <cstdint>

#include "gdi/DeviceContexts.h"
#include "gdi/Surface.h"

namespace platform::host {

// The window's pixels: 32 bits each, 0x00RRGGBB as the screen holds them,
// `pitch` bytes a row.
struct WindowPixels {
    uint8_t* bytes;
    int pitch, width, height;
};

// Copies `box` of the screen (cut to the screen and to what the window can
// hold) and returns the window's rectangle it filled; empty when nothing.
gdi::Box CopyScaled(const gdi::Surface& screen, const gdi::Box& box, int scale, const WindowPixels& to);

}  // namespace platform::host

#endif
