// Writes a surface as a PNG picture (8-bit RGB), for tests and the offscreen
// host. The file is written beside its place and renamed over it, so a reader
// sees the old picture or the new one, never half of one.
#ifndef GLYVANT_PLATFORM_GDI_PNG_WRITER_H
#define GLYVANT_PLATFORM_GDI_PNG_WRITER_H

#include <string>

#include "gdi/Surface.h"

namespace platform::gdi {

// False when the file cannot be written (nothing is left behind then).
bool WritePng(const Surface& surface, const std::string& hostPath);

}  // namespace platform::gdi

#endif
