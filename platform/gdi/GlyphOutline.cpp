// GetGlyphOutline: one glyph of a DC's font, its metrics and its bitmap, so
// that a program can tell whether a font's glyphs can be drawn at all.
#include <cstring>

#include "TextRun.h"
#include "trace/TraceLog.h"

using namespace platform::gdi;

namespace {

long ToFixed(const FIXED& value) { return static_cast<long>(value.value) * 0x10000 + value.fract; }

GlyphTransform ToTransform(const MAT2& m) {
    return GlyphTransform{ToFixed(m.eM11), ToFixed(m.eM21), ToFixed(m.eM12), ToFixed(m.eM22)};
}

// Rows of the GGO_BITMAP format start on 4-byte boundaries.
DWORD RowBytes(const Glyph& glyph) { return static_cast<DWORD>((glyph.width + 31) / 32 * 4); }
DWORD BitmapBytes(const Glyph& glyph) { return RowBytes(glyph) * static_cast<DWORD>(glyph.rows); }

// FreeType renders an empty outline into a blank pixel: no ink is no bitmap.
void DropBlankBitmap(Glyph& glyph) {
    for (uint8_t byte : glyph.bits)
        if (byte) return;
    glyph.width = glyph.rows = glyph.pitch = 0;
    glyph.bits.clear();
}

void FillMetrics(const Glyph& glyph, int advanceX, int advanceY, GLYPHMETRICS& metrics) {
    bool ink = glyph.width > 0 && glyph.rows > 0;
    metrics.gmBlackBoxX = static_cast<UINT>(ink ? glyph.width : 1);
    metrics.gmBlackBoxY = static_cast<UINT>(ink ? glyph.rows : 1);
    metrics.gmptGlyphOrigin.x = static_cast<int16_t>(glyph.left);
    metrics.gmptGlyphOrigin.y = static_cast<int16_t>(glyph.top);
    metrics.gmCellIncX = static_cast<int16_t>(advanceX);
    metrics.gmCellIncY = static_cast<int16_t>(advanceY);
}

void CopyBitmap(const Glyph& glyph, uint8_t* out) {
    const DWORD rowBytes = RowBytes(glyph);
    std::memset(out, 0, BitmapBytes(glyph));
    for (int y = 0; y < glyph.rows; ++y)
        std::memcpy(out + y * rowBytes, &glyph.bits[static_cast<size_t>(y) * glyph.pitch], glyph.pitch);
}

DWORD Outline(HDC hdc, UINT character, UINT format, LPGLYPHMETRICS metrics, DWORD bufferSize,
              void* buffer, const MAT2* matrix) {
    DcState* dc = FindDC(hdc);
    if (!dc || !metrics || !matrix || character > 0xFF || (format != GGO_METRICS && format != GGO_BITMAP))
        return GDI_ERROR;
    Glyph glyph;
    int advanceX = 0, advanceY = 0;
    if (!DcFont(*dc).Transformed(static_cast<uint8_t>(character), ToTransform(*matrix), glyph, advanceX,
                                 advanceY))
        return GDI_ERROR;
    DropBlankBitmap(glyph);
    FillMetrics(glyph, advanceX, advanceY, *metrics);
    const DWORD size = BitmapBytes(glyph);
    if (format == GGO_METRICS || !buffer || bufferSize == 0) return size;
    if (bufferSize < size) return GDI_ERROR;
    CopyBitmap(glyph, static_cast<uint8_t*>(buffer));
    return size;
}

}  // namespace

DWORD WINAPI GetGlyphOutline(HDC dc, UINT character, UINT format, LPGLYPHMETRICS metrics, DWORD bufferSize,
                             void* buffer, const MAT2* matrix) {
    DWORD result = Outline(dc, character, format, metrics, bufferSize, buffer, matrix);
    platform::trace::Record("GetGlyphOutline", {dc, character, format, static_cast<long>(bufferSize)}, "",
                            static_cast<long>(static_cast<int32_t>(result)));
    return result;
}
