#include "graphics/QevFont.h"

QevFont::~QevFont() {
    Delete();
}

HFONT QevFont::Create(LPCSTR face, int16_t height, UINT style) {
    Delete();
    // Weight 0, the font mapper's default, for a font that is not bold.
    const int weight = (style & FontBold) ? FW_BOLD : FW_DONTCARE;
    handle = CreateFont(height, 0, 0, 0, weight, BYTE(style & FontItalic),
                        BYTE(style & FontUnderline), BYTE(style & FontStrikeOut), DEFAULT_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY,
                        DEFAULT_PITCH | FF_DONTCARE, face);
    return handle;
}

void QevFont::Delete() {
    if (handle == 0) return;
    DeleteObject(handle);
    handle = 0;
}
