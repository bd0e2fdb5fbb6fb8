#include "gdi/TextRun.h"

#include "gdi/Colors.h"
#include "gdi/GdiObjects.h"

namespace platform::gdi {
namespace {

// The DC's clip narrowed to a logical box, in surface coordinates.
Box RunClip(const DcState& dc, const Box* logical) {
    return logical ? dc.ToSurface(*logical) : dc.clip;
}

void FillSurface(Surface& surface, const Box& box, uint32_t rgb) {
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) surface.Row(y)[x] = rgb;
}

void DrawGlyph(Surface& surface, const Box& clip, const Glyph& glyph, int penX, int baseline, uint32_t rgb) {
    int left = penX + glyph.left, top = baseline - glyph.top;
    for (int gy = 0; gy < glyph.rows; ++gy) {
        int y = top + gy;
        if (y < clip.top || y >= clip.bottom) continue;
        for (int gx = 0; gx < glyph.width; ++gx) {
            int x = left + gx;
            if (x >= clip.left && x < clip.right && glyph.Ink(gx, gy)) surface.Row(y)[x] = rgb;
        }
    }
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
