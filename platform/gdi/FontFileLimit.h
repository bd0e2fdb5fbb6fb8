// The largest font file the platform reads. Full CJK sets, the largest real
// fonts, take some 20 to 40 MB; the cap stays well above them and still
// bounds what FreeType may be asked to read of one file.
#ifndef GLYVANT_PLATFORM_GDI_FONT_FILE_LIMIT_H
#define GLYVANT_PLATFORM_GDI_FONT_FILE_LIMIT_H

#include <cstddef>

namespace platform::gdi {

constexpr size_t kMaxFontFileBytes = size_t{64} << 20;

}  // namespace platform::gdi

#endif
