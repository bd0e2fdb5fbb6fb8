#include "gdi/Surface.h"

#include <algorithm>
#include <cwchar>

#include "gdi/Colors.h"

namespace platform::gdi {

// A pixel is as wide as the C library's wide character, whose fill is the
// fastest store of one 32-bit value over a row.
static_assert(sizeof(wchar_t) == sizeof(uint32_t), "a pixel fills as a wide character");

void Surface::FillRect(int left, int top, int right, int bottom, uint32_t rgb) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, width);
    bottom = std::min(bottom, height);
    if (right <= left) return;
    const wchar_t value = static_cast<wchar_t>(rgb & 0xFFFFFFu);
    for (int y = top; y < bottom; ++y)
        std::wmemset(reinterpret_cast<wchar_t*>(Row(y) + left), value, static_cast<size_t>(right - left));
}

Surface& Screen() {
    static Surface screen(kScreenWidth, kScreenHeight, SysColorRgb(COLOR_BACKGROUND));
    return screen;
}

}  // namespace platform::gdi
