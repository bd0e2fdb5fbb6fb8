#include "FontTable.h"

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <map>
#include <tuple>

#include "base/AsciiCase.h"
#include "dos/DosMachine.h"
#include "FontResources.h"
#include "FreeTypeHost.h"
#include "kernel/MachineReset.h"

namespace platform::gdi {
namespace {

struct StockFace {
    const char* name;
    const char* ownNames[2];      // Windows' other names of this very face: never an added font
    const char* aliases[3];       // names that mean this face while no added font has them
    BitmapFamily bitmaps;         // the X11 bitmap family
    const char* hostFamilies[5];  // fontconfig outline families, best first
    BYTE family;
    bool fixedPitch;
    int defaultHeight;
    bool alwaysBold;  // the VGA System font exists only in bold
    bool halfWidth;
};

enum StockIndex { kSystem, kHelv, kTmsRmn, kCourier, kStockFaceCount };

const StockFace kStockFaces[kStockFaceCount] = {
    {"System", {}, {}, {"helv", "Helvetica"}, {"Liberation Sans", "Arimo", "DejaVu Sans", "FreeSans"},
     FF_SWISS, false, 16, true, true},
    {"Helv", {"MS Sans Serif"}, {"Helvetica", "Arial"}, {"helv", "Helvetica"},
     {"Liberation Sans", "Arimo", "DejaVu Sans", "FreeSans"}, FF_SWISS, false, -12, false, false},
    {"Tms Rmn", {"MS Serif"}, {"Times", "Times New Roman"}, {"tim", "Times"},
     {"Liberation Serif", "Tinos", "DejaVu Serif", "FreeSerif"}, FF_ROMAN, false, -12, false, false},
    {"Courier", {}, {"Courier New"}, {"cour", "Courier"},
     {"Liberation Mono", "Cousine", "DejaVu Sans Mono", "FreeMono"}, FF_MODERN, true, -12, false, false},
};

const char kInstallHint[] = "fonts-dejavu-core (or fonts-liberation)";

bool SameName(const std::string& a, const char* b) { return EqualsIgnoringCase(a, b); }
bool SameName(const std::string& a, const std::string& b) { return SameName(a, b.c_str()); }

// How a face name asked for meets a name in the table, in the order tried:
// the whole name first; then, as a LOGFONT holds only LF_FACESIZE - 1
// characters, a name at least that long meets every name that begins with
// the same 31 characters ("DejaVu Sans Condensed Bold Oblique" cut short).
bool WholeName(const std::string& asked, const std::string& name) { return SameName(asked, name); }
bool First31(const std::string& asked, const std::string& name) {
    constexpr size_t kCut = LF_FACESIZE - 1;
    return asked.size() >= kCut && name.size() >= kCut && SameName(asked.substr(0, kCut), name.substr(0, kCut));
}
const NameTest kNameTests[] = {WholeName, First31};

// The stock face a name is one of the names of; -1 when none. The platform's
// own text and the program's controls ask for these names, so no added font
// ever takes their place.
int StockByOwnName(const std::string& name) {
    for (int i = 0; i < kStockFaceCount; ++i) {
        if (SameName(name, kStockFaces[i].name)) return i;
        for (const char* own : kStockFaces[i].ownNames)
            if (own && SameName(name, own)) return i;
    }
    return -1;
}

// The stock face a name means when no added font has it; -1 when none.
int StockByAlias(const std::string& name) {
    for (int i = 0; i < kStockFaceCount; ++i)
        for (const char* alias : kStockFaces[i].aliases)
            if (alias && SameName(name, alias)) return i;
    return -1;
}

// The closest stock face for a face that is not in the table.
int StockByPitchAndFamily(const LOGFONT& font, bool named) {
    int pitch = font.lfPitchAndFamily & 0x03, family = font.lfPitchAndFamily & 0xF0;
    if (font.lfCharSet == OEM_CHARSET || pitch == FIXED_PITCH || family == FF_MODERN) return kCourier;
    if (family == FF_ROMAN || family == FF_SCRIPT || family == FF_DECORATIVE) return kTmsRmn;
    if (family == FF_SWISS || pitch == VARIABLE_PITCH || named) return kHelv;
    return kSystem;  // no name, no preference: the system font, as Windows gives
}

struct HostFile {
    std::string path;
    bool bold = false, italic = false;
};

bool FamilyIs(FcPattern* pattern, const char* family) {
    FcChar8* value = nullptr;
    for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &value) == FcResultMatch; ++i)
        if (SameName(reinterpret_cast<const char*>(value), family)) return true;
    return false;
}

// The host file of one family in one style through fontconfig; fontconfig
// always answers with something, so the answer counts only when it is that
// family (a machine without the package gets some other family back).
bool FindHostFile(const char* family, bool bold, bool italic, HostFile& out) {
    if (!FcInit()) return false;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    bool found = false;
    FcChar8* file = nullptr;
    if (match && FamilyIs(match, family) &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
        FcPatternGetInteger(match, FC_SLANT, 0, &slant);
        out.path = reinterpret_cast<const char*>(file);
        out.bold = weight >= FC_WEIGHT_DEMIBOLD;
        out.italic = slant != FC_SLANT_ROMAN;
        found = true;
    }
    if (match) FcPatternDestroy(match);
    return found;
}

// Stock face + style -> host file, asked of fontconfig once.
const HostFile& StockFile(int stock, bool bold, bool italic) {
    static std::map<std::tuple<int, bool, bool>, HostFile> cache;
    static bool warned[kStockFaceCount] = {};
    auto key = std::make_tuple(stock, bold, italic);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    HostFile file;
    for (const char* family : kStockFaces[stock].hostFamilies) {
        if (family && FindHostFile(family, bold, italic, file)) break;
        file = HostFile{};
    }
    if (file.path.empty() && !warned[stock]) {
        warned[stock] = true;
        std::fprintf(stderr,
                     "glyvant: no host font for the face \"%s\"; text in it is not drawn. "
                     "Install %s.\n",
                     kStockFaces[stock].name, kInstallHint);
    }
    return cache.emplace(key, file).first->second;
}

FontChoice ChooseStock(int stock, bool bold, bool italic) {
    const StockFace& face = kStockFaces[stock];
    bold = bold || face.alwaysBold;
    const HostFile& file = StockFile(stock, bold, italic);
    FontChoice choice;
    choice.faceName = face.name;
    choice.hostPath = file.path;
    choice.strikes = &StrikesOf(face.bitmaps, bold, italic);
    choice.bold = bold;
    choice.italic = italic;
    choice.synthesizeBold = bold && !file.bold;
    choice.synthesizeItalic = italic && !file.italic;
    choice.fixedPitch = face.fixedPitch;
    choice.family = face.family;
    choice.defaultHeight = face.defaultHeight;
    choice.halfWidth = face.halfWidth;
    return choice;
}

}  // namespace

FontTable& FontTable::Instance() {
    static FontTable table;
    // The fonts WIN.INI registers are the machine's: they go with it.
    static const bool resetWithMachine = kernel::AtMachineReset(ResetFontResources);
    (void)resetWithMachine;
    return table;
}

void FontTable::StartIfNeeded() {
    if (started_) return;
    started_ = true;  // first: the registered fonts come in through AddFace
    AddRegisteredFonts();
}

void FontTable::Reset() {
    added_.clear();
    ForgetPeekedFaces();
    ++generation_;
    started_ = false;
}

namespace {

unsigned NextAddedSerial() {
    static unsigned last = 0;  // not reset with the table: a serial is never reused
    return ++last;
}

}  // namespace

bool FontTable::AddFace(const std::string& hostPath, const std::string& fullName,
                        const std::string& familyName, const std::string& dosPath) {
    StartIfNeeded();
    for (AddedFace& face : added_) {
        if (face.hostPath != hostPath) continue;
        ++face.count;
        face.fullName = fullName;
        face.familyName = familyName;
        face.dosPath = dosPath;
        face.serial = NextAddedSerial();
        ++generation_;
        return true;
    }
    FT_Face face = PeekFace(hostPath);
    if (!face) return false;
    AddedFace entry;
    entry.hostPath = hostPath;
    entry.fullName = fullName;
    entry.familyName = familyName.empty() ? fullName : familyName;
    entry.dosPath = dosPath;
    entry.bold = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
    entry.italic = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
    entry.fixedPitch = FT_IS_FIXED_WIDTH(face);
    entry.serial = NextAddedSerial();
    added_.push_back(entry);
    ++generation_;
    return true;
}

bool FontTable::RemoveFace(const std::string& hostPath) {
    StartIfNeeded();
    for (auto it = added_.begin(); it != added_.end(); ++it) {
        if (it->hostPath != hostPath) continue;
        if (--it->count == 0) added_.erase(it);
        ++generation_;
        return true;
    }
    return false;
}

// A full name names one file; a family name may name several, of which the
// one closest in style wins (the latest added among equals).
const FontTable::AddedFace* FontTable::FindBy(NameTest test, const std::string& name, bool bold,
                                              bool italic) const {
    for (auto it = added_.rbegin(); it != added_.rend(); ++it)
        if (test(name, it->fullName)) return &*it;
    const AddedFace* best = nullptr;
    int bestScore = -1;
    for (auto it = added_.rbegin(); it != added_.rend(); ++it) {
        if (!test(name, it->familyName)) continue;
        int score = (it->bold == bold) * 2 + (it->italic == italic);
        if (score > bestScore) {
            best = &*it;
            bestScore = score;
        }
    }
    return best;
}

const FontTable::AddedFace* FontTable::FindAdded(const std::string& name, bool bold,
                                                 bool italic) const {
    for (NameTest test : kNameTests)
        if (const AddedFace* face = FindBy(test, name, bold, italic)) return face;
    return nullptr;
}

// Whether an added face's file is still a regular file inside its drive, at
// the host path it was added with.
static bool StillInItsDrive(const std::string& dosPath, const std::string& hostPath) {
    if (dosPath.empty()) return true;
    dos::Resolved file = dos::Resolve(dosPath, dos::Need::Existing);
    return file.error == 0 && file.kind == dos::Kind::File && file.host == hostPath;
}

bool FontTable::MapsToAddedFaces(const std::string& face) {
    return !face.empty() && StockByOwnName(face) < 0;
}

FontChoice FontTable::Map(const LOGFONT& font, const std::string& face) {
    bool bold = font.lfWeight >= FW_SEMIBOLD;
    bool italic = font.lfItalic != 0;
    if (face.empty()) return ChooseStock(StockByPitchAndFamily(font, false), bold, italic);
    int stock = StockByOwnName(face);
    if (stock >= 0) return ChooseStock(stock, bold, italic);
    // Only a name the added faces can answer needs the registered fonts: the
    // controls' fonts at start never wait for them.
    StartIfNeeded();
    if (const AddedFace* added = FindAdded(face, bold, italic)) {
        FontChoice choice;
        choice.faceName = added->familyName;
        choice.hostPath = StillInItsDrive(added->dosPath, added->hostPath) ? added->hostPath : std::string();
        choice.addedSerial = added->serial;
        choice.bold = bold || added->bold;
        choice.italic = italic || added->italic;
        choice.synthesizeBold = bold && !added->bold;
        choice.synthesizeItalic = italic && !added->italic;
        choice.fixedPitch = added->fixedPitch;
        return choice;
    }
    stock = StockByAlias(face);
    return ChooseStock(stock >= 0 ? stock : StockByPitchAndFamily(font, true), bold, italic);
}

}  // namespace platform::gdi
