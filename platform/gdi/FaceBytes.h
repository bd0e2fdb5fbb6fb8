// Font files as FreeType gets them: opened by the platform (a regular file,
// without blocking, within a cap) and handed over as a stream over that
// descriptor, never as a path, so FreeType opens no file of its own choosing
// (such as resource forks it would look for beside a file it cannot read)
// and reads only the parts it needs, its small reads served from the last
// few parts read. The descriptor lives exactly as long as the face made
// from it.
#ifndef GLYVANT_PLATFORM_GDI_FACE_BYTES_H
#define GLYVANT_PLATFORM_GDI_FACE_BYTES_H

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

#include "FontFileLimit.h"
#include "files/GuardedOpen.h"

namespace platform::gdi {

// Opens a font file within the cap (FontFileLimit.h); see OpenGuarded.
GuardedRead OpenFontFile(const std::string& hostPath, GuardedFile& file);

// Face 0 of an opened font file (hostPath names it in the trace), read
// through the descriptor, which the face takes over; null when FreeType
// reads no font in it. The face sees the file at the size it had when
// opened: a read past what is left of a file shrunk since fails as a broken
// font does, a glyph not drawn.
FT_Face NewFaceFrom(GuardedFile file, const std::string& hostPath);
// The same for a file not yet opened.
FT_Face NewFaceAt(const std::string& hostPath);

// Closes a face made by NewFaceFrom or NewFaceAt and its descriptor: the
// only way to close one (FT_Done_Face alone would keep the descriptor).
void CloseFace(FT_Face face);

}  // namespace platform::gdi

#endif
