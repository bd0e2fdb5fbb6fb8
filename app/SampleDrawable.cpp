#include "app/SampleDrawable.h"

#include <vector>

namespace {

// The identity transformation: the glyph as text drawing renders it.
const MAT2 kIdentity = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};

// The character's glyph bitmap holds at least one set bit.
bool HasInk(HDC dc, unsigned char c) {
    GLYPHMETRICS metrics;
    DWORD size = GetGlyphOutline(dc, c, GGO_BITMAP, &metrics, 0, nullptr, &kIdentity);
    if (size == GDI_ERROR || size == 0) return false;
    std::vector<unsigned char> bits(size);
    if (GetGlyphOutline(dc, c, GGO_BITMAP, &metrics, size, bits.data(), &kIdentity) == GDI_ERROR) return false;
    for (unsigned char b : bits)
        if (b != 0) return true;
    return false;
}

}  // namespace

bool CanDrawSample(HWND window, HFONT font, LPCSTR text) {
    HDC dc = GetDC(window);
    if (dc == 0) return false;
    HGDIOBJ old = SelectObject(dc, font);
    // A sample of blanks alone asks nothing of the font.
    bool drawable = true;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == ' ') continue;
        drawable = HasInk(dc, static_cast<unsigned char>(*c));
        if (drawable) break;
    }
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return drawable;
}
