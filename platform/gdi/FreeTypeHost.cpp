#include "gdi/FreeTypeHost.h"

namespace platform::gdi {

FT_Library FreeTypeLibrary() {
    static FT_Library library = [] {
        FT_Library opened = nullptr;
        return FT_Init_FreeType(&opened) == 0 ? opened : nullptr;
    }();
    return library;
}

FT_Face OpenFace(const std::string& hostPath) {
    FT_Library library = FreeTypeLibrary();
    FT_Face face = nullptr;
    if (!library || FT_New_Face(library, hostPath.c_str(), 0, &face) != 0) return nullptr;
    // Only scalable fonts can be sized freely; a bitmap-only file (a .pcf, say)
    // is no font a program can add (the stock faces' strikes use OpenStrike).
    if (!FT_IS_SCALABLE(face)) {
        FT_Done_Face(face);
        return nullptr;
    }
    if (!face->charmap && face->num_charmaps > 0) FT_Set_Charmap(face, face->charmaps[0]);
    return face;
}

FT_Face OpenStrike(const std::string& hostPath) {
    FT_Library library = FreeTypeLibrary();
    FT_Face face = nullptr;
    if (!library || FT_New_Face(library, hostPath.c_str(), 0, &face) != 0) return nullptr;
    if (FT_IS_SCALABLE(face) || face->num_fixed_sizes != 1 || FT_Select_Size(face, 0) != 0) {
        FT_Done_Face(face);
        return nullptr;
    }
    if (!face->charmap && face->num_charmaps > 0) FT_Set_Charmap(face, face->charmaps[0]);
    return face;
}

}  // namespace platform::gdi
