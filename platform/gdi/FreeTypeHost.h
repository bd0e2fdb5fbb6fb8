// The process's FreeType library, opened on first use, and the fonts it opens:
// scalable ones for every face, bitmap strikes for the stock faces only. The
// platform opens each file and FreeType reads it through that descriptor
// (FaceBytes.h).
#ifndef GLYVANT_PLATFORM_GDI_FREETYPE_HOST_H
#define GLYVANT_PLATFORM_GDI_FREETYPE_HOST_H

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H

#include <string>

#include "FaceBytes.h"

namespace platform::gdi {

// Null when FreeType cannot start (then no text is drawn).
FT_Library FreeTypeLibrary();

// Face 0 of a scalable font file (null for any other file), for reading only
// (names, style, tables): shared and kept open across calls, so that one
// preview's steps (making the resource, adding it, realizing the font and
// drawing it) read the file once. A file that was replaced or changed since
// (another inode, size or time) is read anew. Owned by the cache: never
// close it, never set its size.
FT_Face PeekFace(const std::string& hostPath);
// Lets go of the faces PeekFace keeps (the machine's reset); a face stays
// open while a sized view of it lives.
void ForgetPeekedFaces();

// A size of its own on the shared face of a file: the one face serves the
// readers and every size drawn from the file. Activate the size before each
// glyph is loaded. Null members when the file is no font or cannot take the
// size.
struct SizedView {
    FT_Face face = nullptr;
    FT_Size size = nullptr;
};
SizedView OpenSized(const std::string& hostPath, int ppemX, int ppemY);
// Ends a view; its face closes when nothing else holds it.
void CloseSized(const SizedView& view);

// Opens a bitmap font of one size (a stock face's strike) at that size; null
// when the file is not one. Closed with CloseFace (FaceBytes.h).
FT_Face OpenStrike(const std::string& hostPath);

}  // namespace platform::gdi

#endif
