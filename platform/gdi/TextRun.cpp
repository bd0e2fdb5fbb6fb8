#include "TextRun.h"

#include <algorithm>

#include "gdi/Colors.h"
#include "GdiObjects.h"

namespace platform::gdi {
namespace {

// The DC's clip narrowed to a logical box, in surface coordinates.
Box RunClip(const DcState& dc, const Box* logical) {
    return logical ? dc.ToSurface(*logical) : dc.clip;
}

void FillSurface(Surface& surface, const Box& box, uint32_t rgb) {
    surface.FillRect(box.left, box.top, box.right, box.bottom, rgb);
}

// One row of a glyph: the set bits from column `first` up to `end` in rgb.
// Most of a glyph's bytes are blank; those are passed over whole, and in the
// others each set bit is found directly.
void DrawGlyphRow(const uint8_t* bits, int first, int end, uint32_t* row, uint32_t rgb) {
    for (int byteStart = first & ~7; byteStart < end; byteStart += 8) {
        unsigned byte = bits[byteStart >> 3];
        if (byteStart < first) byte &= 0xFFu >> (first - byteStart);  // columns left of the clip
        if (end - byteStart < 8) byte &= 0xFFu << (8 - (end - byteStart));  // right of it
        while (byte) {
            int bit = __builtin_clz(byte) - 24;  // the leftmost set bit: 0 for 0x80
            row[byteStart + bit] = rgb;
            byte &= ~(0x80u >> bit);
        }
    }
}

// The glyph's set bits in rgb, its rows and columns cut to the clip first.
void DrawGlyph(Surface& surface, const Box& clip, const Glyph& glyph, int penX, int baseline, uint32_t rgb) {
    const int left = penX + glyph.left, top = baseline - glyph.top;
    const int firstRow = std::max(0, clip.top - top), endRow = std::min(glyph.rows, clip.bottom - top);
    const int firstColumn = std::max(0, clip.left - left), endColumn = std::min(glyph.width, clip.right - left);
    if (firstColumn >= endColumn) return;
    for (int gy = firstRow; gy < endRow; ++gy)
        DrawGlyphRow(glyph.bits.data() + static_cast<size_t>(gy) * glyph.pitch, firstColumn, endColumn,
                     surface.Row(top + gy) + left, rgb);
}

void DrawLine(Surface& surface, const Box& clip, int x0, int x1, int y, uint32_t rgb) {
    FillSurface(surface, Intersect(Box{x0, y, x1, y + 1}, clip), rgb);
}

}  // namespace

RealizedFont& DcFont(const DcState& dc) {
    const GdiObject* font = FindObject(dc.font, ObjectKind::Font);
    if (!font) font = FindObject(StockHandle(SYSTEM_FONT), ObjectKind::Font);
    return RealizedFont::For(font->font, font->face);
}

int DrawRun(DcState& dc, RealizedFont& font, const TextRun& run) {
    std::vector<int> advances(run.count > 0 ? run.count : 0);
    int width = 0;
    for (int i = 0; i < run.count; ++i) {
        advances[i] = run.dx ? run.dx[i] : font.Advance(static_cast<uint8_t>(run.text[i]));
        width += advances[i];
    }
    Box clip = RunClip(dc, run.clip);
    if (clip.Empty()) return width;
    const TEXTMETRIC& tm = font.metrics;
    int sx = run.x + dc.originX, sy = run.y + dc.originY;
    if (dc.bkMode == OPAQUE)
        FillSurface(*dc.surface, Intersect(Box{sx, sy, sx + width, sy + tm.tmHeight}, clip),
                    NearestRgb(dc.bkColor));
    if (!font.drawable) return width;
    uint32_t ink = NearestRgb(dc.textColor);
    int baseline = sy + tm.tmAscent, penX = sx;
    for (int i = 0; i < run.count; ++i) {
        DrawGlyph(*dc.surface, clip, font.GlyphFor(static_cast<uint8_t>(run.text[i])), penX, baseline, ink);
        if (i == run.underlineIndex)
            DrawLine(*dc.surface, clip, penX, penX + advances[i], baseline + font.underlineOffset, ink);
        penX += advances[i];
    }
    if (font.underline) DrawLine(*dc.surface, clip, sx, sx + width, baseline + font.underlineOffset, ink);
    if (font.strikeOut) DrawLine(*dc.surface, clip, sx, sx + width, baseline - font.strikeOffset, ink);
    return width;
}

}  // namespace platform::gdi
