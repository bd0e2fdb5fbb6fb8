// TrueType names through FreeType's sfnt name access.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H

#include "gdi/FontResources.h"
#include "gdi/FreeTypeHost.h"

namespace platform::gdi {
namespace {

constexpr FT_UShort kMicrosoft = 3;
constexpr FT_UShort kUsEnglish = 0x0409;
constexpr FT_UShort kFamilyId = 1;
constexpr FT_UShort kFullNameId = 4;
// The program reads names through a 256-byte buffer: 128 units at most.
constexpr FT_UInt kMaxUnits = 128;

std::string LowBytes(const FT_SfntName& record) {
    std::string text;
    FT_UInt units = record.string_len / 2;
    if (units > kMaxUnits) units = kMaxUnits;
    for (FT_UInt i = 0; i < units; ++i) {
        char low = static_cast<char>(record.string[2 * i + 1]);
        if (low == '\0') break;  // a NUL unit ends the name, as in a C string
        text.push_back(low);
    }
    return text;
}

}  // namespace

bool ReadTrueTypeNames(const std::string& hostPath, TrueTypeNames& names) {
    names = TrueTypeNames{};
    FT_Face face = PeekFace(hostPath);
    if (!face) return false;
    if (FT_IS_SFNT(face)) {
        FT_UInt count = FT_Get_Sfnt_Name_Count(face);
        for (FT_UInt i = 0; i < count; ++i) {
            FT_SfntName record;
            if (FT_Get_Sfnt_Name(face, i, &record) != 0) continue;
            if (record.platform_id != kMicrosoft || record.language_id != kUsEnglish) continue;
            if (record.name_id == kFullNameId) names.fullName = LowBytes(record);
            if (record.name_id == kFamilyId) names.familyName = LowBytes(record);
        }
    }
    if (names.familyName.empty()) names.familyName = names.fullName;
    return !names.fullName.empty();
}

}  // namespace platform::gdi
