// Finding the bitmap strikes. Debian's fontconfig rejects bitmap fonts
// (/etc/fonts/conf.d/70-no-bitmaps.conf), so it never lists or matches them;
// its list of font folders still names the X11 ones (/usr/share/fonts/X11/
// 75dpi, 100dpi). The files are looked for there by their X11 names, and each
// is then read for what it really is: family, style, Latin-1 encoding, size.
#include <fontconfig/fontconfig.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BDF_H

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <tuple>

#include "base/AsciiCase.h"
#include "BitmapStrikes.h"
#include "FreeTypeHost.h"

namespace platform::gdi {
namespace {

namespace fs = std::filesystem;

// The Latin-1 files of the X11 sets; the same fonts in Unicode (no suffix)
// are larger and hold nothing more for Windows ANSI text.
constexpr char kLatin1Suffix[] = "-ISO8859-1.pcf.gz";
constexpr std::uintmax_t kMaxStrikeBytes = 1 << 20;  // the largest of the sets is 20 KiB

bool EndsWith(const std::string& text, const char* suffix) {
    size_t n = std::strlen(suffix);
    return text.size() >= n && text.compare(text.size() - n, n, suffix) == 0;
}

bool SameName(const char* a, const char* b) { return EqualsIgnoringCase(a, b); }

// The folders fontconfig reads fonts from (with the folders below them).
std::vector<std::string> FontFolders() {
    std::vector<std::string> folders;
    if (!FcInit()) return folders;
    FcStrList* list = FcConfigGetFontDirs(nullptr);
    if (!list) return folders;
    while (FcChar8* dir = FcStrListNext(list)) folders.emplace_back(reinterpret_cast<const char*>(dir));
    FcStrListDone(list);
    std::sort(folders.begin(), folders.end());
    folders.erase(std::unique(folders.begin(), folders.end()), folders.end());
    return folders;
}

// Regular files of a family's Latin-1 names, small enough to be such a font.
std::vector<std::string> CandidateFiles(const char* prefix) {
    std::vector<std::string> files;
    for (const std::string& folder : FontFolders()) {
        std::error_code error;
        for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
            const std::string name = it->path().filename().string();
            if (name.compare(0, std::strlen(prefix), prefix) != 0 || !EndsWith(name, kLatin1Suffix)) continue;
            std::error_code statError;
            if (!it->is_regular_file(statError) || it->file_size(statError) > kMaxStrikeBytes || statError)
                continue;
            files.push_back(it->path().string());
        }
    }
    return files;
}

int BdfInteger(FT_Face face, const char* property) {
    BDF_PropertyRec value{};
    if (FT_Get_BDF_Property(face, property, &value) != 0) return 0;
    if (value.type == BDF_PROPERTY_TYPE_INTEGER) return value.u.integer;
    if (value.type == BDF_PROPERTY_TYPE_CARDINAL) return static_cast<int>(value.u.cardinal);
    return 0;
}

bool IsLatin1(FT_Face face) {
    const char* encoding = nullptr;
    const char* registry = nullptr;
    return FT_Get_BDF_Charset_ID(face, &encoding, &registry) == 0 && registry && encoding &&
           SameName(registry, "ISO8859") && std::strcmp(encoding, "1") == 0;
}

struct StyledStrike {
    BitmapStrike strike;
    bool bold, italic;
};

// One file read as a strike of the family; false when it is something else.
bool ReadStrike(const std::string& path, const char* family, StyledStrike& out) {
    FT_Face face = OpenStrike(path);
    if (!face) return false;
    bool ok = face->family_name && SameName(face->family_name, family) && IsLatin1(face);
    if (ok) {
        BitmapStrike& s = out.strike;
        s.path = path;
        s.pixelSize = static_cast<int>((face->available_sizes[0].y_ppem + 32) >> 6);
        s.ascent = static_cast<int>(face->size->metrics.ascender >> 6);
        s.descent = static_cast<int>(-face->size->metrics.descender >> 6);
        s.resolution = BdfInteger(face, "RESOLUTION_Y");
        for (const char* letters : {"abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"})
            for (const char* c = letters; *c; ++c)
                if (FT_Load_Char(face, static_cast<unsigned char>(*c), FT_LOAD_DEFAULT) == 0)
                    s.letterAdvances += static_cast<int>(face->glyph->advance.x >> 6);
        out.bold = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
        out.italic = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
        ok = s.pixelSize > 0 && s.ascent > 0 && s.descent >= 0;
    }
    CloseFace(face);
    return ok;
}

// Every strike of a family, all styles, in a fixed order.
std::vector<StyledStrike> ReadFamily(const BitmapFamily& family) {
    std::vector<StyledStrike> strikes;
    for (const std::string& path : CandidateFiles(family.filePrefix)) {
        StyledStrike strike;
        if (ReadStrike(path, family.familyName, strike)) strikes.push_back(strike);
    }
    std::sort(strikes.begin(), strikes.end(), [](const StyledStrike& a, const StyledStrike& b) {
        return a.strike.path < b.strike.path;
    });
    if (strikes.empty())
        std::fprintf(stderr,
                     "glyvant: no bitmap faces of %s; the platform's text is drawn in outline faces. "
                     "Install xfonts-75dpi and xfonts-100dpi.\n",
                     family.familyName);
    return strikes;
}

}  // namespace

const std::vector<BitmapStrike>& StrikesOf(const BitmapFamily& family, bool bold, bool italic) {
    static std::map<std::string, std::vector<StyledStrike>> families;
    static std::map<std::tuple<std::string, bool, bool>, std::vector<BitmapStrike>> styles;
    auto key = std::make_tuple(std::string(family.filePrefix), bold, italic);
    auto it = styles.find(key);
    if (it != styles.end()) return it->second;
    auto known = families.find(family.filePrefix);
    if (known == families.end()) known = families.emplace(family.filePrefix, ReadFamily(family)).first;
    std::vector<BitmapStrike> chosen;
    for (const StyledStrike& s : known->second)
        if (s.bold == bold && s.italic == italic) chosen.push_back(s.strike);
    return styles.emplace(key, std::move(chosen)).first->second;
}

}  // namespace platform::gdi
