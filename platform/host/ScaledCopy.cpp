#include "ScaledCopy.h"

#include <algorithm>
#include <cstring>

namespace platform::host {

gdi::Box CopyScaled(const gdi::Surface& screen, const gdi::Box& box, int scale, const WindowPixels& to) {
    scale = std::max(1, scale);
    // The screen's part, cut so that its squares lie wholly in the window.
    const gdi::Box part = gdi::Intersect(
        gdi::Intersect(box, gdi::Box{0, 0, screen.width, screen.height}),
        gdi::Box{0, 0, to.width / scale, to.height / scale});
    if (part.Empty()) return gdi::Box{};
    const int columns = part.right - part.left;
    const size_t rowBytes = static_cast<size_t>(columns) * scale * sizeof(uint32_t);
    for (int y = part.top; y < part.bottom; ++y) {
        const uint32_t* from = screen.Row(y) + part.left;
        auto* first = reinterpret_cast<uint32_t*>(to.bytes + static_cast<size_t>(y) * scale * to.pitch) +
                      static_cast<size_t>(part.left) * scale;
        if (scale == 1) {
            std::memcpy(first, from, rowBytes);
            continue;
        }
        for (int x = 0; x < columns; ++x) std::fill_n(first + static_cast<size_t>(x) * scale, scale, from[x]);
        // The other rows of the squares are the first one again.
        for (int r = 1; r < scale; ++r)
            std::memcpy(reinterpret_cast<uint8_t*>(first) + static_cast<size_t>(r) * to.pitch, first, rowBytes);
    }
    return gdi::Box{part.left * scale, part.top * scale, part.right * scale, part.bottom * scale};
}

}  // namespace platform::host
