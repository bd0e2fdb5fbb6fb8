// A drawing surface: a rectangle of 0x00RRGGBB pixels, row-major. The screen
// is one 640 x 480 Surface (Screen()); windows may get backing surfaces too.
#ifndef GLYVANT_PLATFORM_GDI_SURFACE_H
#define GLYVANT_PLATFORM_GDI_SURFACE_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::gdi {

struct Surface {
    int width, height;
    std::vector<uint32_t> pixels;  // 0x00RRGGBB, row-major

    Surface(int w, int h, uint32_t fill = 0)
        : width(w > 0 ? w : 0), height(h > 0 ? h : 0),
          pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // Outside the surface: reads give 0, writes are dropped.
    uint32_t Get(int x, int y) const { return Contains(x, y) ? pixels[Index(x, y)] : 0; }
    void Set(int x, int y, uint32_t rgb) {
        if (Contains(x, y)) pixels[Index(x, y)] = rgb & 0xFFFFFFu;
    }
    uint32_t* Row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
    const uint32_t* Row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }
    void Fill(uint32_t rgb) { pixels.assign(pixels.size(), rgb & 0xFFFFFFu); }
    // Fills the pixels from (left, top) up to (right, bottom), cut to the
    // surface: every filled area of drawing and composing goes through here.
    void FillRect(int left, int top, int right, int bottom, uint32_t rgb);

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
};

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

// The task's screen: 640 x 480, created on first use (filled with the desktop
// colour, COLOR_BACKGROUND).
Surface& Screen();

}  // namespace platform::gdi

#endif
