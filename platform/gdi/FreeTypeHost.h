// The process's FreeType library, opened on first use, and the fonts it opens:
// scalable ones for every face, bitmap strikes for the stock faces only.
#ifndef GLYVANT_PLATFORM_GDI_FREETYPE_HOST_H
#define GLYVANT_PLATFORM_GDI_FREETYPE_HOST_H

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

namespace platform::gdi {

// Null when FreeType cannot start (then no text is drawn).
FT_Library FreeTypeLibrary();

// Opens face 0 of a font file; null when the file is not a font FreeType reads.
FT_Face OpenFace(const std::string& hostPath);

// Face 0 of a font file, unsized, for reading only (names, style, tables):
// shared and kept open across calls, so that one preview's steps (making the
// resource, adding it, realizing the font) open the file once. A file that
// was replaced or changed since (another inode, size or time) is opened
// anew. Owned by the cache: never FT_Done_Face it, never size it.
FT_Face PeekFace(const std::string& hostPath);
// Closes the faces PeekFace keeps (the machine's reset).
void ForgetPeekedFaces();

// Opens a bitmap font of one size (a stock face's strike) at that size; null
// when the file is not one.
FT_Face OpenStrike(const std::string& hostPath);

}  // namespace platform::gdi

#endif
