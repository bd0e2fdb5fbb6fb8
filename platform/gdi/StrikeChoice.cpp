// Choosing a bitmap strike for a requested size. Of the strikes within a
// pixel of it, those drawn for the resolution nearest the screen's 96 dpi
// come first (the 100 dpi set before the 75 dpi one: its small sizes are
// drawn for pixels like ours), then the nearest size, then the smaller on a
// tie, as Windows 3.1's mapper charged more for a taller raster font than for
// a shorter one. Sizes no strike comes within a pixel of go to the outline
// faces.
#include <cstdlib>
#include <string>
#include <tuple>

#include "BitmapStrikes.h"

namespace platform::gdi {
namespace {

constexpr int kScreenDpi = 96;

// How far a strike may be from the asked size, in pixels. Further off, an
// outline face of the very size reads better than a bitmap a size away.
constexpr int kTolerance = 1;

// Smaller is better.
using Rank = std::tuple<int, int, int, std::string>;

Rank BySize(const BitmapStrike& s, int size, int asked) {
    return {std::abs(s.resolution - kScreenDpi), std::abs(size - asked), size, s.path};
}

// For an average width: the closest average first, then the taller strike
// (less padding).
Rank ByWidth(const BitmapStrike& s, int size, int averageWidth) {
    return {std::abs(s.letterAdvances - 52 * averageWidth), -size, std::abs(s.resolution - kScreenDpi), s.path};
}

}  // namespace

const BitmapStrike* ChooseStrike(const std::vector<BitmapStrike>& strikes, int height, int averageWidth) {
    if (height == 0 || (averageWidth > 0 && height < 0)) return nullptr;
    const bool byCell = height > 0;
    const int asked = std::abs(height);
    const BitmapStrike* best = nullptr;
    Rank bestRank;
    for (const BitmapStrike& s : strikes) {
        const int size = byCell ? s.Cell() : s.pixelSize;
        const bool fits = averageWidth > 0 ? size <= asked && asked - size <= kMaxCellPadding
                                           : std::abs(size - asked) <= kTolerance;
        if (!fits) continue;
        Rank rank = averageWidth > 0 ? ByWidth(s, size, averageWidth) : BySize(s, size, asked);
        if (!best || rank < bestRank) {
            best = &s;
            bestRank = std::move(rank);
        }
    }
    return best;
}

}  // namespace platform::gdi
