// The stock faces' bitmap strikes: the X11 bitmap fonts (PCF, gzip-packed, of
// the xfonts-75dpi and xfonts-100dpi packages) that look like Windows 3.1's
// own screen faces. A strike is one font file at one pixel size, chosen by its
// real pixel size and cell, never by the points in its file name (the 75 and
// 100 dpi sets give different pixels for the same points).
#ifndef GLYVANT_PLATFORM_GDI_BITMAP_STRIKES_H
#define GLYVANT_PLATFORM_GDI_BITMAP_STRIKES_H

#include <string>
#include <vector>

namespace platform::gdi {

struct BitmapStrike {
    std::string path;
    int pixelSize = 0;       // the em: what a negative height asks for
    int ascent = 0, descent = 0;
    int resolution = 0;      // the dots per inch it was drawn for
    int letterAdvances = 0;  // the advances of the 52 Latin letters, summed
    int Cell() const { return ascent + descent; }
};

// An X11 bitmap family: its file names begin with `filePrefix` ("helvB08-
// ISO8859-1.pcf.gz"); the fonts themselves name `familyName`.
struct BitmapFamily {
    const char* filePrefix;
    const char* familyName;
};

// The Latin-1 strikes of a family in one style, from the font folders
// fontconfig is configured with, read once. Empty when none are installed.
const std::vector<BitmapStrike>& StrikesOf(const BitmapFamily& family, bool bold, bool italic);

// The strike for a height (negative: the em, positive: the cell), or null
// when none is close enough and an outline face should be drawn instead.
// A positive `averageWidth` (the System font's half-cell width) asks for the
// strike whose average width is closest among those no taller than the cell
// and at most kMaxCellPadding rows shorter; the caller pads it to the cell.
const BitmapStrike* ChooseStrike(const std::vector<BitmapStrike>& strikes, int height, int averageWidth);

constexpr int kMaxCellPadding = 2;

}  // namespace platform::gdi

#endif
