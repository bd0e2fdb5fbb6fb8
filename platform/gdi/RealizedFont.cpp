#include "RealizedFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cstdint>
#include <map>
#include <set>

#include "base/AsciiCase.h"
#include "FreeTypeHost.h"
#include "dos/DosMachine.h"
#include "trace/TraceLog.h"

namespace platform::gdi {

struct RealizedFont::Impl {
    FT_Face face = nullptr;  // owned by the face cache
    FT_Size size = nullptr;  // its size on the file's shared face; null for a strike
    bool strike = false;     // a bitmap strike: its glyphs as they are, at its one size
    bool synthesizeBold = false, synthesizeItalic = false;
    int boldStrength = 64;  // 26.6 pixels added to each glyph's width
};

namespace {

constexpr int kMaxPixels = 512;  // larger requests are drawn at this size

// What a mapping decided, as one string: two LOGFONTs with equal keys are
// drawn alike.
std::string ChoiceKey(const FontChoice& c) {
    std::string key = c.faceName + "|" + c.hostPath + "|";
    key += c.strikes ? std::to_string(reinterpret_cast<uintptr_t>(c.strikes)) : "-";
    for (bool flag : {c.bold, c.italic, c.synthesizeBold, c.synthesizeItalic, c.fixedPitch, c.halfWidth})
        key += flag ? '1' : '0';
    return key + std::to_string(c.family) + "," + std::to_string(c.defaultHeight) + "#" +
           std::to_string(c.addedSerial);
}

struct CachedFont {
    LOGFONT font;
    std::string face;
    std::string choice;  // ChoiceKey of the mapping it was realized from
    std::unique_ptr<RealizedFont> realized;
    unsigned long lastUse = 0;  // the cache's use count when last asked for
};

// The realized fonts kept: the controls' few and the samples shown last. A
// realized font is used only within the call that asked for it, so the one
// least recently asked for can go; its face is closed when no other uses it.
constexpr size_t kKeptFonts = 32;

// A face the cache holds: a sized view of a file's shared face, or a
// strike's face of its own.
struct CachedFace {
    FT_Face face = nullptr;
    FT_Size size = nullptr;  // null: a strike's own face
    void Close() const {
        if (size)
            CloseSized(SizedView{face, size});
        else if (face)
            CloseFace(face);
    }
    const void* Id() const { return size ? static_cast<const void*>(size) : face; }
};

struct FaceCache {
    std::map<std::tuple<std::string, int, int>, CachedFace> faces;
    std::map<std::string, CachedFont> fonts;
    unsigned generation = 0;
    unsigned long uses = 0;  // fonts asked for so far

    void Clear() {
        fonts.clear();
        for (auto& entry : faces) entry.second.Close();
        faces.clear();
    }
    // After a face came into or left the table: the realized fonts whose
    // mapping is the same stay (the controls' font is not realized again for
    // every preview); the others go, and so do stock faces standing in for
    // names no face has (one per font name a session previewed would pile
    // up, each change going through them all). Then the FreeType faces
    // nothing uses any more are closed (their files may be deleted).
    void Revalidate() {
        for (auto it = fonts.begin(); it != fonts.end();) {
            const CachedFont& f = it->second;
            bool keep = !FontTable::MapsToAddedFaces(f.face);
            if (!keep) {
                FontChoice now = FontTable::Instance().Map(f.font, f.face);
                keep = now.addedSerial != 0 && ChoiceKey(now) == f.choice;
            }
            it = keep ? std::next(it) : fonts.erase(it);
        }
        CloseUnusedFaces();
    }
    // Closes the faces no realized font uses (their files may be deleted).
    void CloseUnusedFaces() {
        std::set<const void*> used;
        for (const auto& entry : fonts)
            if (const auto& impl = entry.second.realized->impl)
                used.insert(impl->size ? static_cast<const void*>(impl->size) : impl->face);
        for (auto it = faces.begin(); it != faces.end();) {
            if (it->second.face && !used.count(it->second.Id())) {
                it->second.Close();
                it = faces.erase(it);
            } else {
                ++it;
            }
        }
    }
    ~FaceCache() { Clear(); }
};

FaceCache& Cache() {
    static FaceCache cache;
    unsigned generation = FontTable::Instance().Generation();
    if (cache.generation != generation) {
        cache.generation = generation;
        cache.Revalidate();
    }
    return cache;
}

// One size per file and pixel size, on the file's one shared face.
CachedFace SizedFace(const std::string& path, int ppemX, int ppemY) {
    auto& faces = Cache().faces;
    auto key = std::make_tuple(path, ppemX, ppemY);
    auto it = faces.find(key);
    if (it != faces.end()) return it->second;
    SizedView view = OpenSized(path, ppemX, ppemY);
    return faces.emplace(key, CachedFace{view.face, view.size}).first->second;
}

// One FT_Face per bitmap strike, at its size.
FT_Face StrikeFace(const std::string& path) {
    auto& faces = Cache().faces;
    auto key = std::make_tuple(path, -1, -1);
    auto it = faces.find(key);
    if (it != faces.end()) return it->second.face;
    return faces.emplace(key, CachedFace{OpenStrike(path), nullptr}).first->second.face;
}

// The font-wide vertical numbers in font units. Windows sizes a TrueType
// cell by the OS/2 usWin* values; a font without an OS/2 table (some old Mac
// conversions) falls back to the hhea numbers.
struct VerticalUnits {
    int unitsPerEm, winAscent, winDescent, lineGapExtra;
};

VerticalUnits ReadVertical(FT_Face face) {
    VerticalUnits v{face->units_per_EM ? face->units_per_EM : 2048, face->ascender, -face->descender, 0};
    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
        v.winAscent = os2->usWinAscent;
        v.winDescent = os2->usWinDescent;
    }
    auto* hhea = static_cast<TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
    if (hhea) {
        int extra = hhea->Line_Gap - ((v.winAscent + v.winDescent) - (hhea->Ascender - hhea->Descender));
        v.lineGapExtra = std::max(0, extra);
    }
    if (v.winAscent + v.winDescent <= 0) {
        v.winAscent = v.unitsPerEm * 4 / 5;
        v.winDescent = v.unitsPerEm / 5;
    }
    return v;
}

int Scale(int units, int ppem, int unitsPerEm) {
    return static_cast<int>(std::lround(static_cast<double>(units) * ppem / unitsPerEm));
}

struct VerticalSize {
    int ppem, ascent, descent;
};

// Negative height: the em (character height); positive: the cell, made exact
// by giving the descent what the rounding leaves.
VerticalSize SizeFor(int height, const VerticalUnits& v) {
    if (height < 0) {
        int ppem = std::min(-height, kMaxPixels);
        return {ppem, Scale(v.winAscent, ppem, v.unitsPerEm), Scale(v.winDescent, ppem, v.unitsPerEm)};
    }
    int cell = std::min(height, kMaxPixels);
    int ppem = std::max(1, cell * v.unitsPerEm / (v.winAscent + v.winDescent));
    while (ppem > 1 && Scale(v.winAscent, ppem, v.unitsPerEm) + Scale(v.winDescent, ppem, v.unitsPerEm) > cell)
        --ppem;
    while (Scale(v.winAscent, ppem + 1, v.unitsPerEm) + Scale(v.winDescent, ppem + 1, v.unitsPerEm) <= cell)
        ++ppem;
    int ascent = std::min(cell, Scale(v.winAscent, ppem, v.unitsPerEm));
    return {ppem, ascent, cell - ascent};
}

// Largest black box a transformed glyph may have, in pixels on either side.
constexpr FT_Pos kMaxGlyphPixels = 4096;

// Loads one glyph as text drawing does: hinted for a monochrome raster, with
// the synthesized styles, then through `transform` when given. The advance is
// in 26.6 pixels. FreeType's error (its limits on hinting programs included),
// or an oversized outline, gives false.
bool LoadOutline(const RealizedFont::Impl& impl, uint8_t ch, const FT_Matrix* transform,
                 FT_Vector& advance) {
    // Loading and hinting is most of what drawing text costs: tests see
    // that the ink check, the measuring and the drawing share one load.
    trace::Record("LoadGlyph", {ch}, "", 0);
    FT_Face face = impl.face;
    if (impl.size) FT_Activate_Size(impl.size);  // the shared face serves other sizes too
    FT_UInt index = FT_Get_Char_Index(face, ch);
    if (index == 0 && face->charmap && face->charmap->encoding == FT_ENCODING_MS_SYMBOL)
        index = FT_Get_Char_Index(face, 0xF000 + ch);
    if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP) != 0) return false;
    FT_GlyphSlot slot = face->glyph;
    advance = slot->advance;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return true;
    if (impl.synthesizeBold) {
        FT_Outline_EmboldenXY(&slot->outline, impl.boldStrength, 0);
        advance.x += impl.boldStrength;
    }
    if (impl.synthesizeItalic) {
        FT_Matrix shear{0x10000, 0x0366A, 0, 0x10000};  // x += 0.21 y
        FT_Outline_Transform(&slot->outline, &shear);
    }
    if (transform) {
        FT_Outline_Transform(&slot->outline, transform);
        FT_Vector_Transform(&advance, transform);
    }
    FT_BBox box;
    FT_Outline_Get_CBox(&slot->outline, &box);
    const FT_Pos limit = kMaxGlyphPixels * 64;
    return box.xMin > -limit && box.xMax < limit && box.yMin > -limit && box.yMax < limit;
}

// The loaded glyph rendered into `glyph`'s bitmap (a strike's glyph is one
// already); false when FreeType cannot, or the bitmap is not one bit deep.
bool RenderLoaded(FT_Face face, Glyph& glyph) {
    FT_GlyphSlot slot = face->glyph;
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) return false;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO && bitmap.rows > 0 && bitmap.width > 0) return false;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.rows = static_cast<int>(bitmap.rows);
    glyph.pitch = (glyph.width + 7) / 8;
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.bits.assign(static_cast<size_t>(glyph.pitch) * glyph.rows, 0);
    for (int y = 0; y < glyph.rows; ++y) {
        const unsigned char* row = bitmap.buffer + static_cast<long>(y) * bitmap.pitch;
        if (bitmap.pitch < 0) row = bitmap.buffer + static_cast<long>(glyph.rows - 1 - y) * -bitmap.pitch;
        std::memcpy(&glyph.bits[static_cast<size_t>(y) * glyph.pitch], row, glyph.pitch);
    }
    return true;
}

int RoundPixels(FT_Pos value) { return static_cast<int>((value + 32) >> 6); }

// A strike's glyph as it is drawn: the character's bitmap and advance.
bool LoadStrikeGlyph(const RealizedFont::Impl& impl, uint8_t ch, FT_Vector& advance) {
    trace::Record("LoadGlyph", {ch}, "", 0);
    FT_UInt index = FT_Get_Char_Index(impl.face, ch);
    if (FT_Load_Glyph(impl.face, index, FT_LOAD_DEFAULT) != 0) return false;
    advance = impl.face->glyph->advance;
    return impl.face->glyph->format == FT_GLYPH_FORMAT_BITMAP;
}

// A glyph for text drawing: one that cannot be loaded takes no room and
// draws nothing; one that cannot be rendered keeps its advance.
Glyph LoadGlyph(const RealizedFont::Impl& impl, uint8_t ch) {
    Glyph glyph;
    FT_Vector advance{0, 0};
    bool loaded = impl.strike ? LoadStrikeGlyph(impl, ch, advance) : LoadOutline(impl, ch, nullptr, advance);
    if (!loaded) {
        glyph.failed = true;
        return glyph;
    }
    glyph.advance = RoundPixels(advance.x);
    glyph.failed = !RenderLoaded(impl.face, glyph);
    return glyph;
}

// Average advance of the 52 Latin letters, as the dialog manager measures a font.
int AverageWidth(RealizedFont& font) {
    int sum = 0;
    for (int c = 'a'; c <= 'z'; ++c) sum += font.Advance(static_cast<uint8_t>(c));
    for (int c = 'A'; c <= 'Z'; ++c) sum += font.Advance(static_cast<uint8_t>(c));
    return (sum + 26) / 52;
}

int AverageWidthAt(const std::string& path, int ppemX, int ppemY, const RealizedFont::Impl& like) {
    RealizedFont probe;
    probe.impl = std::make_shared<RealizedFont::Impl>(like);
    CachedFace sized = SizedFace(path, ppemX, ppemY);
    probe.impl->face = sized.face;
    probe.impl->size = sized.size;
    if (!probe.impl->face) return 0;
    return AverageWidth(probe);
}

// The horizontal pixel size whose average width comes closest to `target`.
int FitWidth(const std::string& path, int ppemY, int target, const RealizedFont::Impl& like) {
    int square = AverageWidthAt(path, ppemY, ppemY, like);
    if (square <= 0) return ppemY;
    int guess = std::clamp(ppemY * target / square, 1, kMaxPixels);
    int best = guess, bestError = -1;
    for (int ppemX = std::max(1, guess - 2); ppemX <= std::min(kMaxPixels, guess + 2); ++ppemX) {
        int error = std::abs(AverageWidthAt(path, ppemX, ppemY, like) - target);
        if (bestError < 0 || error < bestError || (error == bestError && std::abs(ppemX - ppemY) < std::abs(best - ppemY))) {
            best = ppemX;
            bestError = error;
        }
    }
    return best;
}

void FillCommonMetrics(TEXTMETRIC& tm, const FontChoice& choice, const LOGFONT& font, bool strike) {
    tm.tmWeight = choice.bold ? FW_BOLD : FW_NORMAL;
    tm.tmItalic = choice.italic ? 1 : 0;
    tm.tmUnderlined = font.lfUnderline ? 1 : 0;
    tm.tmStruckOut = font.lfStrikeOut ? 1 : 0;
    tm.tmFirstChar = 30;
    tm.tmLastChar = 255;
    tm.tmDefaultChar = 31;
    tm.tmBreakChar = 32;
    tm.tmPitchAndFamily = static_cast<BYTE>(choice.family | (strike ? 0 : TMPF_TRUETYPE | TMPF_VECTOR) |
                                            (choice.fixedPitch ? 0 : TMPF_FIXED_PITCH));
    tm.tmCharSet = font.lfCharSet == OEM_CHARSET ? OEM_CHARSET : ANSI_CHARSET;
    tm.tmDigitizedAspectX = 96;
    tm.tmDigitizedAspectY = 96;
}

// No host font: the text keeps its room (cell of the asked size, half as wide)
// so layout goes on, and nothing is drawn.
void RealizeEmpty(RealizedFont& out, int height) {
    int cell = height < 0 ? std::min(-height, kMaxPixels) * 6 / 5 : std::min(height, kMaxPixels);
    cell = std::max(cell, 1);
    TEXTMETRIC& tm = out.metrics;
    tm.tmHeight = static_cast<int16_t>(cell);
    tm.tmAscent = static_cast<int16_t>(cell * 4 / 5);
    tm.tmDescent = static_cast<int16_t>(cell - tm.tmAscent);
    tm.tmInternalLeading = static_cast<int16_t>(height < 0 ? cell - std::min(-height, kMaxPixels) : cell / 6);
    tm.tmAveCharWidth = tm.tmMaxCharWidth = static_cast<int16_t>(std::max(1, cell / 2));
    out.widthsKnown = true;
    for (auto& glyph : out.glyphs) {
        glyph = std::make_unique<Glyph>();
        glyph->advance = tm.tmAveCharWidth;
    }
}

// The widest advance of the characters drawn.
int WidestAdvance(RealizedFont& font) {
    int widest = 0;
    for (int c = 32; c <= 255; ++c) widest = std::max(widest, font.Advance(static_cast<uint8_t>(c)));
    return widest;
}

// A bitmap strike in a cell of `cell` rows (its own, or taller: the extra
// rows go above, as internal leading).
bool RealizeStrike(RealizedFont& out, const BitmapStrike& strike, int cell) {
    RealizedFont::Impl impl;
    impl.strike = true;
    impl.face = StrikeFace(strike.path);
    if (!impl.face) return false;
    out.impl = std::make_shared<RealizedFont::Impl>(impl);
    out.drawable = true;
    TEXTMETRIC& tm = out.metrics;
    tm.tmHeight = static_cast<int16_t>(cell);
    tm.tmAscent = static_cast<int16_t>(cell - strike.descent);
    tm.tmDescent = static_cast<int16_t>(strike.descent);
    tm.tmInternalLeading = static_cast<int16_t>(std::max(0, cell - strike.pixelSize));
    tm.tmExternalLeading = 0;
    // The X11 strikes name no underline position: one row clear of the
    // baseline where the descent has room, as Windows underlined its small
    // raster faces.
    out.underlineOffset = strike.descent >= 2 ? 1 : 0;
    out.strikeOffset = std::max(1, strike.ascent / 3);
    return true;
}

// A stock face's strike when one has the asked size; the System font asks
// for its half-cell average width too and is padded to its cell.
bool RealizeStockStrike(RealizedFont& out, const FontChoice& choice, const LOGFONT& font, int height) {
    if (!choice.strikes) return false;
    int width = font.lfWidth > 0 ? font.lfWidth : (choice.halfWidth && height > 0 ? height / 2 : 0);
    const BitmapStrike* strike = ChooseStrike(*choice.strikes, height, width);
    return strike && RealizeStrike(out, *strike, width > 0 ? height : strike->Cell());
}

void RealizeChoice(RealizedFont& out, const FontChoice& choice, const LOGFONT& font) {
    out.faceName = choice.faceName;
    out.underline = font.lfUnderline != 0;
    out.strikeOut = font.lfStrikeOut != 0;
    int height = font.lfHeight != 0 ? font.lfHeight : choice.defaultHeight;
    bool strike = RealizeStockStrike(out, choice, font, height);
    FillCommonMetrics(out.metrics, choice, font, strike);
    if (strike) return;
    FT_Face unsized = choice.hostPath.empty() ? nullptr : PeekFace(choice.hostPath);
    if (!unsized) {
        RealizeEmpty(out, height);
        return;
    }
    VerticalUnits v = ReadVertical(unsized);
    VerticalSize size = SizeFor(height, v);
    RealizedFont::Impl impl;
    impl.synthesizeBold = choice.synthesizeBold;
    impl.synthesizeItalic = choice.synthesizeItalic;
    impl.boldStrength = 64 * std::max(1, size.ppem / 24);
    int cell = size.ascent + size.descent;
    int targetWidth = font.lfWidth > 0 ? font.lfWidth : (choice.halfWidth ? cell / 2 : 0);
    int ppemX = targetWidth > 0 ? FitWidth(choice.hostPath, size.ppem, targetWidth, impl) : size.ppem;
    CachedFace sized = SizedFace(choice.hostPath, ppemX, size.ppem);
    impl.face = sized.face;
    impl.size = sized.size;
    if (!impl.face) {
        RealizeEmpty(out, height);
        return;
    }
    out.impl = std::make_shared<RealizedFont::Impl>(impl);
    out.drawable = true;

    TEXTMETRIC& tm = out.metrics;
    tm.tmHeight = static_cast<int16_t>(cell);
    tm.tmAscent = static_cast<int16_t>(size.ascent);
    tm.tmDescent = static_cast<int16_t>(size.descent);
    tm.tmInternalLeading = static_cast<int16_t>(std::max(0, cell - size.ppem));
    tm.tmExternalLeading = static_cast<int16_t>(Scale(v.lineGapExtra, size.ppem, v.unitsPerEm));

    int underlinePos = -unsized->underline_position;  // font units below the baseline
    out.underlineOffset = std::clamp(Scale(underlinePos, size.ppem, v.unitsPerEm), 1,
                                     std::max(1, size.descent - 1));
    out.strikeOffset = std::max(1, size.ascent / 3);
}

// Returns the ChoiceKey of the mapping it drew from.
std::string Realize(RealizedFont& out, const LOGFONT& font, const std::string& face) {
    FontChoice choice = FontTable::Instance().Map(font, face);
    std::string key = ChoiceKey(choice);
    RealizeChoice(out, choice, font);
    return key;
}

// A strike's glyphs exist only as drawn: through the identity and no other
// matrix.
bool StrikeGlyph(const RealizedFont::Impl& impl, uint8_t ch, const GlyphTransform& transform, Glyph& glyph,
                 int& advanceX, int& advanceY) {
    const GlyphTransform identity;
    if (transform.xx != identity.xx || transform.xy != 0 || transform.yx != 0 || transform.yy != identity.yy)
        return false;
    FT_Vector advance{0, 0};
    glyph = Glyph{};
    if (!LoadStrikeGlyph(impl, ch, advance) || !RenderLoaded(impl.face, glyph)) return false;
    advanceX = RoundPixels(advance.x);
    advanceY = 0;
    return true;
}

std::string CacheKey(const LOGFONT& font, const std::string& face) {
    std::string key;
    for (int value : {int(font.lfHeight), int(font.lfWidth), int(font.lfWeight), int(font.lfItalic),
                      int(font.lfUnderline), int(font.lfStrikeOut), int(font.lfCharSet),
                      int(font.lfPitchAndFamily)})
        key += std::to_string(value) + ",";
    return key + AsciiLower(face);
}

}  // namespace

const TEXTMETRIC& RealizedFont::Metrics() {
    if (!widthsKnown) {
        metrics.tmAveCharWidth = static_cast<int16_t>(AverageWidth(*this));
        metrics.tmMaxCharWidth = static_cast<int16_t>(WidestAdvance(*this));
        widthsKnown = true;
    }
    return metrics;
}

const Glyph& RealizedFont::GlyphFor(uint8_t ch) {
    std::unique_ptr<Glyph>& slot = glyphs[ch];
    if (!slot) slot = std::make_unique<Glyph>(impl ? LoadGlyph(*impl, ch) : Glyph{});
    return *slot;
}

bool RealizedFont::Transformed(uint8_t ch, const GlyphTransform& transform, Glyph& glyph,
                               int& advanceX, int& advanceY) {
    if (!impl || !impl->face) return false;
    // Through the identity the glyph is the one text is drawn with: taken
    // from (and left in) the font's own cache.
    const GlyphTransform identity;
    if (transform.xx == identity.xx && transform.xy == 0 && transform.yx == 0 && transform.yy == identity.yy) {
        const Glyph& drawn = GlyphFor(ch);
        if (drawn.failed) return false;
        glyph = drawn;
        advanceX = drawn.advance;
        advanceY = 0;
        return true;
    }
    if (impl->strike) return StrikeGlyph(*impl, ch, transform, glyph, advanceX, advanceY);
    FT_Matrix matrix{transform.xx, transform.xy, transform.yx, transform.yy};
    FT_Vector advance{0, 0};
    glyph = Glyph{};
    if (!LoadOutline(*impl, ch, &matrix, advance) || !RenderLoaded(impl->face, glyph)) return false;
    advanceX = RoundPixels(advance.x);
    advanceY = RoundPixels(advance.y);
    return true;
}

FT_FaceRec_* RealizedFont::OutlineFace() const { return impl && !impl->strike ? impl->face : nullptr; }

int RealizedFont::Extent(const char* text, int count) {
    int width = 0;
    for (int i = 0; i < count; ++i) width += Advance(static_cast<uint8_t>(text[i]));
    return width;
}

RealizedFont& RealizedFont::For(const LOGFONT& font, const std::string& face) {
    auto& fonts = Cache().fonts;
    std::string key = CacheKey(font, face);
    auto& cache = Cache();
    auto it = fonts.find(key);
    if (it != fonts.end()) {
        it->second.lastUse = ++cache.uses;
        return *it->second.realized;
    }
    if (fonts.size() >= kKeptFonts) {
        fonts.erase(std::min_element(fonts.begin(), fonts.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        }));
        cache.CloseUnusedFaces();
    }
    auto realized = std::make_unique<RealizedFont>();
    dos::CallView view;  // the face's file resolved and checked in one look
    std::string choice = Realize(*realized, font, face);
    // Realizing is the costly step the cache saves; tests see when it runs.
    trace::Record("RealizeFont", {font.lfHeight, font.lfWeight}, face, 0);
    CachedFont entry{font, face, std::move(choice), std::move(realized), ++cache.uses};
    return *fonts.emplace(key, std::move(entry)).first->second.realized;
}

}  // namespace platform::gdi
