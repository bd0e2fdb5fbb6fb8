// Owner of one font created from a face name, a height and style bits; the
// font is deleted when it is replaced or the object is destroyed.
#ifndef GLYVANT_GRAPHICS_QEV_FONT_H
#define GLYVANT_GRAPHICS_QEV_FONT_H

#include <windows.h>

#include "framework/QevHandle.h"

class QevFont : public QevHandle<HFONT> {
public:
    // Style bits of Create; any other bit is ignored.
    enum Style : UINT {
        FontBold = 1,
        FontItalic = 2,
        FontUnderline = 4,
        FontStrikeOut = 8,
    };

    QevFont() = default;
    QevFont(const QevFont&) = delete;
    QevFont& operator=(const QevFont&) = delete;
    // Delete.
    ~QevFont() override;

    // Deletes the font held, then asks for a new one. height is as CreateFont
    // takes it (negative: character height). Returns the new handle; 0 when
    // creation failed, and then no font is held at all.
    HFONT Create(LPCSTR face, int16_t height, UINT style);
    // DeleteObject when a font is held; handle becomes 0.
    void Delete();
    HFONT GetHandle() const { return handle; }
};

#endif
