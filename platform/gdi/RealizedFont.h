// A font made ready for drawing: the mapper's choice at one pixel size, with
// its TEXTMETRIC and a cache of monochrome, hinted glyph bitmaps. Realized
// fonts are cached per LOGFONT; their FreeType faces per file and size.
#ifndef GLYVANT_PLATFORM_GDI_REALIZED_FONT_H
#define GLYVANT_PLATFORM_GDI_REALIZED_FONT_H

#include <windows.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "gdi/FontTable.h"

namespace platform::gdi {

struct Glyph {
    int width = 0, rows = 0, pitch = 0;  // bitmap, one bit per pixel, MSB first
    int left = 0, top = 0;               // bitmap origin relative to the pen on the baseline
    int advance = 0;
    std::vector<uint8_t> bits;
    bool Ink(int x, int y) const { return (bits[y * pitch + (x >> 3)] >> (7 - (x & 7))) & 1; }
};

class RealizedFont {
public:
    TEXTMETRIC metrics{};
    std::string faceName;
    bool drawable = false;       // false: no host font, text takes room but draws nothing
    int underlineOffset = 1;     // rows below the baseline
    int strikeOffset = 0;        // rows above the baseline
    bool underline = false, strikeOut = false;

    const Glyph& GlyphFor(uint8_t ch);
    int Advance(uint8_t ch) { return GlyphFor(ch).advance; }
    // Width of a run of characters.
    int Extent(const char* text, int count);

    // The realized font for a font object (selected into a DC): its LOGFONT
    // and the whole face name it was created with. Never null.
    static RealizedFont& For(const LOGFONT& font, const std::string& face);

    struct Impl;
    std::shared_ptr<Impl> impl;
    std::array<std::unique_ptr<Glyph>, 256> glyphs;
};

}  // namespace platform::gdi

#endif
