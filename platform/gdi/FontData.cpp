// GetFontData: the bytes of the TrueType file behind a DC's font, read from
// the face its glyphs are drawn from, so that a program can tell which file
// the font mapper drew with.
#include <windows.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>

#include "TextRun.h"
#include "trace/TraceLog.h"

using namespace platform::gdi;

namespace {

// Windows keeps a tag's first character in the DWORD's lowest byte, FreeType
// in its highest: the bytes the other way round. 0, the whole file, stays 0.
FT_ULong FreeTypeTag(DWORD table) {
    return (table & 0xFF) << 24 | ((table >> 8) & 0xFF) << 16 | ((table >> 16) & 0xFF) << 8 | table >> 24;
}

DWORD FontData(HDC hdc, DWORD table, DWORD offset, LPVOID buffer, DWORD count) {
    DcState* dc = FindDC(hdc);
    FT_Face face = dc ? DcFont(*dc).OutlineFace() : nullptr;
    if (!face) return GDI_ERROR;  // a bitmap face, or a font that draws nothing
    const FT_ULong tag = FreeTypeTag(table);
    FT_ULong size = 0;
    if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &size) != 0 || size >= GDI_ERROR) return GDI_ERROR;
    if (!buffer || count == 0) return static_cast<DWORD>(size);
    if (offset >= size) return GDI_ERROR;
    FT_ULong copied = std::min<FT_ULong>(count, size - offset);
    if (FT_Load_Sfnt_Table(face, tag, static_cast<FT_Long>(offset), static_cast<FT_Byte*>(buffer), &copied) != 0)
        return GDI_ERROR;
    return static_cast<DWORD>(copied);
}

}  // namespace

DWORD WINAPI GetFontData(HDC dc, DWORD table, DWORD offset, LPVOID buffer, DWORD count) {
    DWORD result = FontData(dc, table, offset, buffer, count);
    platform::trace::Record("GetFontData",
                            {dc, static_cast<long>(table), static_cast<long>(offset), static_cast<long>(count)}, "",
                            static_cast<long>(static_cast<int32_t>(result)));
    return result;
}
