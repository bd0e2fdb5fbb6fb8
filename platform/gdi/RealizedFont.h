// A font made ready for drawing: the mapper's choice at one pixel size (a
// stock face's bitmap strike, or an outline file sized), with its TEXTMETRIC
// and a cache of monochrome glyph bitmaps. Realized fonts are cached per
// LOGFONT; their FreeType faces per file and size.
#ifndef GLYVANT_PLATFORM_GDI_REALIZED_FONT_H
#define GLYVANT_PLATFORM_GDI_REALIZED_FONT_H

#include <windows.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "FontTable.h"

struct FT_FaceRec_;

namespace platform::gdi {

struct Glyph {
    int width = 0, rows = 0, pitch = 0;  // bitmap, one bit per pixel, MSB first
    int left = 0, top = 0;               // bitmap origin relative to the pen on the baseline
    int advance = 0;
    bool failed = false;  // FreeType could not load or render it: drawn as nothing
    std::vector<uint8_t> bits;
    bool Ink(int x, int y) const { return (bits[y * pitch + (x >> 3)] >> (7 - (x & 7))) & 1; }
};

// A 2x2 matrix in 16.16 fixed point: x' = xx x + xy y, y' = yx x + yy y, y up.
struct GlyphTransform {
    long xx = 0x10000, xy = 0, yx = 0, yy = 0x10000;
};

class RealizedFont {
public:
    // Everything but the two widths, which are measured only when asked
    // (Metrics): the widest advance means rendering every glyph.
    TEXTMETRIC metrics{};
    std::string faceName;
    bool drawable = false;       // false: no host font, text takes room but draws nothing
    int underlineOffset = 1;     // rows below the baseline
    int strikeOffset = 0;        // rows above the baseline
    bool underline = false, strikeOut = false;

    // The whole TEXTMETRIC, tmAveCharWidth and tmMaxCharWidth measured on
    // first use.
    const TEXTMETRIC& Metrics();
    int AveCharWidth() { return Metrics().tmAveCharWidth; }
    bool widthsKnown = false;

    const Glyph& GlyphFor(uint8_t ch);
    int Advance(uint8_t ch) { return GlyphFor(ch).advance; }
    // Width of a run of characters.
    int Extent(const char* text, int count);
    // One glyph rendered afresh through a matrix (GetGlyphOutline), with its
    // advance in pixels. False when the font has no glyphs to draw, or
    // FreeType cannot load or render this one, or it would be larger than a
    // glyph can be.
    bool Transformed(uint8_t ch, const GlyphTransform& transform, Glyph& glyph, int& advanceX,
                     int& advanceY);

    // The outline file's face the glyphs come from, for reading its tables
    // (GetFontData); null for a bitmap strike and for a font that draws
    // nothing.
    FT_FaceRec_* OutlineFace() const;

    // The realized font for a font object (selected into a DC): its LOGFONT
    // and the whole face name it was created with. Never null.
    static RealizedFont& For(const LOGFONT& font, const std::string& face);

    struct Impl;
    std::shared_ptr<Impl> impl;
    std::array<std::unique_ptr<Glyph>, 256> glyphs;
};

}  // namespace platform::gdi

#endif
