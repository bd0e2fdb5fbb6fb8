// The display's colours: the 16-colour VGA palette every pixel is drawn in, and
// the system colours of Windows 3.1's default scheme.
#ifndef GLYVANT_PLATFORM_GDI_COLORS_H
#define GLYVANT_PLATFORM_GDI_COLORS_H

#include <windows.h>

#include <cstdint>

namespace platform::gdi {

constexpr int kPaletteSize = 16;
constexpr int kSysColorCount = COLOR_BTNHIGHLIGHT + 1;

// 0x00RRGGBB pixel <-> COLORREF (0x00BBGGRR).
uint32_t ColorToRgb(COLORREF color);
COLORREF RgbToColor(uint32_t rgb);

// The palette entry nearest to a colour, as a pixel value.
uint32_t NearestRgb(COLORREF color);
// A pixel value inverted the way the display inverts it (palette index XOR 15),
// so inverting twice restores every palette colour.
uint32_t InvertRgb(uint32_t rgb);
// Pixel XOR pattern on palette indices (PATINVERT).
uint32_t XorRgb(uint32_t rgb, uint32_t pattern);

// System colour as a pixel value; black outside the table.
uint32_t SysColorRgb(int index);
bool IsSysColorIndex(int index);

}  // namespace platform::gdi

#endif
