// Font files as FreeType gets them: opened and read by the platform (a
// regular file, without blocking, within a cap) and handed over as bytes,
// never as a path, so FreeType opens no file of its own choosing (such as
// resource forks it would look for beside a file it cannot read). The bytes
// live exactly as long as the face made from them.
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

// Face 0 of an opened font file (hostPath names it in the trace), made from
// its bytes; null when it cannot be read or FreeType reads no font in it.
FT_Face NewFaceFrom(const GuardedFile& file, const std::string& hostPath);
// The same for a file not yet opened.
FT_Face NewFaceAt(const std::string& hostPath);

// Closes a face made by NewFaceFrom or NewFaceAt and lets go of its bytes:
// the only way to close one (FT_Done_Face alone would keep the bytes).
void CloseFace(FT_Face face);

}  // namespace platform::gdi

#endif
