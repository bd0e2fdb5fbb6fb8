#include "bench/DirectSample.h"

#include <cstdlib>

namespace {

struct Glyph {
    int left, top, width, rows, pitch, advance;
    std::vector<unsigned char> bits;
};

}  // namespace

// Word-wraps text into lines no wider than width (a word wider than a line
// gets a line of its own), then centres each line in a 1-bit buffer.
void DrawDirect(FT_Library library, const std::string& path, const char* text, int pixels,
                int width, int height, std::vector<unsigned char>& buffer) {
    FT_Face face;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) return;
    FT_Set_Pixel_Sizes(face, 0, pixels);
    // Each character's glyph is loaded and rendered once, however often the
    // text holds it, as the program's glyph cache does.
    Glyph loaded[256];
    bool have[256] = {};
    std::vector<const Glyph*> glyphs;
    for (const char* p = text; *p; ++p) {
        unsigned char ch = static_cast<unsigned char>(*p);
        if (!have[ch]) {
            have[ch] = true;
            Glyph& g = loaded[ch];
            g = Glyph{};
            if (FT_Load_Char(face, ch, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) == 0) {
                FT_GlyphSlot s = face->glyph;
                g = {s->bitmap_left, s->bitmap_top, int(s->bitmap.width), int(s->bitmap.rows),
                     s->bitmap.pitch, int(s->advance.x >> 6), {}};
                g.bits.assign(s->bitmap.buffer, s->bitmap.buffer + size_t(std::abs(g.pitch)) * g.rows);
            }
        }
        glyphs.push_back(&loaded[ch]);
    }
    int lineHeight = int(face->size->metrics.height >> 6);
    int ascender = int(face->size->metrics.ascender >> 6);
    FT_Done_Face(face);

    const int stride = (width + 7) / 8;
    buffer.assign(size_t(stride) * height, 0);
    size_t n = glyphs.size(), start = 0;
    int y = 0;
    while (start < n && y < height) {
        // The longest run of whole words from start that fits.
        size_t end = start, lineEnd = start;
        int lineWidth = 0, fitWidth = 0;
        while (end < n) {
            size_t wordEnd = end;
            int w = lineWidth;
            while (wordEnd < n && text[wordEnd] == ' ') w += glyphs[wordEnd++]->advance;
            while (wordEnd < n && text[wordEnd] != ' ') w += glyphs[wordEnd++]->advance;
            if (w > width && lineEnd > start) break;
            end = lineEnd = wordEnd;
            lineWidth = fitWidth = w;
        }
        int x = (width - fitWidth) / 2;
        for (size_t i = start; i < lineEnd; ++i) {
            const Glyph& g = *glyphs[i];
            for (int r = 0; r < g.rows; ++r)
                for (int c = 0; c < g.width; ++c) {
                    int px = x + g.left + c, py = y + ascender - g.top + r;
                    if (px < 0 || py < 0 || px >= width || py >= height) continue;
                    if (g.bits[size_t(r) * std::abs(g.pitch) + c / 8] & (0x80 >> (c % 8)))
                        buffer[size_t(py) * stride + px / 8] |= 0x80 >> (px % 8);
                }
            x += g.advance;
        }
        start = lineEnd;
        while (start < n && text[start] == ' ') ++start;
        y += lineHeight;
    }
}
