// TrueType names through FreeType's sfnt name access.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H

#include "FontResources.h"
#include "FreeTypeHost.h"

namespace platform::gdi {
namespace {

constexpr FT_UShort kMicrosoft = 3;
constexpr FT_UShort kUsEnglish = 0x0409;
constexpr FT_UShort kFamilyId = 1;
constexpr FT_UShort kFullNameId = 4;
// The program reads names through a 256-byte buffer: 128 units at most.
constexpr FT_UInt kMaxUnits = 128;

// Each whole unit becomes its low byte (the second in the file), and the
// first 0 byte ends the name, whatever follows: a unit of NUL, or of any
// character whose low byte is 0. Windows 3.1 keeps face names as C strings
// and shows a name up to there; the program reads names by the same rule, and
// the font's WIN.INI key and the full name its .FOT records are that text.
// Keeping the bytes after a NUL would give the face a name no C string can
// ask for (and a .FOT cannot record), and skipping NUL units would change
// the name under which such a font was already installed.
std::string LowBytes(const FT_SfntName& record) {
    std::string text;
    FT_UInt units = record.string_len / 2;
    if (units > kMaxUnits) units = kMaxUnits;
    for (FT_UInt i = 0; i < units; ++i) {
        char low = static_cast<char>(record.string[2 * i + 1]);
        if (low == '\0') break;
        text.push_back(low);
    }
    return text;
}

// The names as the face holds them, read from its name table.
TrueTypeNames NamesOf(FT_Face face) {
    TrueTypeNames names;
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
    return names;
}

void FreeNames(void* object) {
    auto* face = static_cast<FT_Face>(object);
    delete static_cast<TrueTypeNames*>(face->generic.data);
    face->generic.data = nullptr;
}

}  // namespace

// Read once per opened file: the names go with the shared face (its client
// data, freed with it), so the steps of one preview that each ask for them
// read the name table once, and a changed file, opened anew, is read anew.
bool ReadTrueTypeNames(const std::string& hostPath, TrueTypeNames& names) {
    names = TrueTypeNames{};
    FT_Face face = PeekFace(hostPath);
    if (!face) return false;
    if (!face->generic.data) {
        face->generic.data = new TrueTypeNames(NamesOf(face));
        face->generic.finalizer = FreeNames;
    }
    names = *static_cast<const TrueTypeNames*>(face->generic.data);
    return !names.fullName.empty();
}

}  // namespace platform::gdi
