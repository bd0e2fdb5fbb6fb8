#include "gdi/Colors.h"

#include <atomic>
#include <initializer_list>

namespace platform::gdi {
namespace {

// The VGA palette in the order of its indices: the eight dark colours, then
// the eight bright ones, so that index XOR 15 is the inverse colour.
constexpr uint32_t kPalette[kPaletteSize] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

// Windows 3.1 "Windows Default" colour scheme, by COLOR_ index.
constexpr uint32_t kSysColors[kSysColorCount] = {
    0xC0C0C0,  // COLOR_SCROLLBAR
    0xC0C0C0,  // COLOR_BACKGROUND
    0x000080,  // COLOR_ACTIVECAPTION
    0xFFFFFF,  // COLOR_INACTIVECAPTION
    0xFFFFFF,  // COLOR_MENU
    0xFFFFFF,  // COLOR_WINDOW
    0x000000,  // COLOR_WINDOWFRAME
    0x000000,  // COLOR_MENUTEXT
    0x000000,  // COLOR_WINDOWTEXT
    0xFFFFFF,  // COLOR_CAPTIONTEXT
    0xC0C0C0,  // COLOR_ACTIVEBORDER
    0xC0C0C0,  // COLOR_INACTIVEBORDER
    0xFFFFFF,  // COLOR_APPWORKSPACE
    0x000080,  // COLOR_HIGHLIGHT
    0xFFFFFF,  // COLOR_HIGHLIGHTTEXT
    0xC0C0C0,  // COLOR_BTNFACE
    0x808080,  // COLOR_BTNSHADOW
    0x808080,  // COLOR_GRAYTEXT
    0x000000,  // COLOR_BTNTEXT
    0x000000,  // COLOR_INACTIVECAPTIONTEXT
    0xFFFFFF,  // COLOR_BTNHIGHLIGHT
};

int Channel(uint32_t rgb, int shift) { return static_cast<int>((rgb >> shift) & 0xFF); }

int ScanNearest(uint32_t rgb) {
    int best = 0;
    long bestDistance = -1;
    for (int i = 0; i < kPaletteSize; ++i) {
        long distance = 0;
        for (int shift : {16, 8, 0}) {
            long d = Channel(rgb, shift) - Channel(kPalette[i], shift);
            distance += d * d;
        }
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

// The colours asked for lately and their nearest entries: every fill, text
// run and inversion asks, a few colours over and over. Each slot is one word,
// the colour in its low 24 bits, the index above it and a bit that says the
// slot is filled, so a slot is read whole or not at all.
constexpr int kMemoSlots = 64;
constexpr uint32_t kFilled = 1u << 31;
std::atomic<uint32_t> memo[kMemoSlots];

int NearestIndex(uint32_t rgb) {
    rgb &= 0xFFFFFF;
    std::atomic<uint32_t>& slot = memo[(rgb * 0x9E3779B1u) >> 26];
    uint32_t held = slot.load(std::memory_order_relaxed);
    if ((held & kFilled) && (held & 0xFFFFFF) == rgb) return static_cast<int>((held >> 24) & 0x0F);
    int index = ScanNearest(rgb);
    slot.store(kFilled | static_cast<uint32_t>(index) << 24 | rgb, std::memory_order_relaxed);
    return index;
}

}  // namespace

uint32_t ColorToRgb(COLORREF color) {
    return ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}

COLORREF RgbToColor(uint32_t rgb) { return ColorToRgb(rgb); }

uint32_t NearestRgb(COLORREF color) { return kPalette[NearestIndex(ColorToRgb(color))]; }

uint32_t InvertRgb(uint32_t rgb) { return kPalette[NearestIndex(rgb) ^ 15]; }

uint32_t XorRgb(uint32_t rgb, uint32_t pattern) {
    return kPalette[NearestIndex(rgb) ^ NearestIndex(pattern)];
}

bool IsSysColorIndex(int index) { return index >= 0 && index < kSysColorCount; }

uint32_t SysColorRgb(int index) { return IsSysColorIndex(index) ? kSysColors[index] : 0; }

}  // namespace platform::gdi

COLORREF WINAPI GetSysColor(int index) {
    return platform::gdi::RgbToColor(platform::gdi::SysColorRgb(index));
}

COLORREF WINAPI GetNearestColor(HDC, COLORREF color) {
    return platform::gdi::RgbToColor(platform::gdi::NearestRgb(color));
}
