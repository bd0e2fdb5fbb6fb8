// Small TrueType fonts FreeType can draw, for the font mapper's and the glyph
// calls' tests: names of the test's choosing, one box glyph whose width tells
// the fonts apart, optional hinting programs, and the offsets of every table
// so that a test can damage one field.
//
// Layout of a built font (an em of 1000 units, short loca offsets):
//   offset table, directory sorted by tag, then each table padded to 4 bytes:
//   cmap  (3,1) format 4: 0x20 -> glyph 1 (the space), 0x21..0xFF -> glyph 2
//   fpgm  the font program, when given
//   glyf  glyph 0 (.notdef) and glyph 1 empty; glyph 2 the box, with its program
//   head  unitsPerEm 1000, indexToLocFormat 0
//   hhea  ascender 800, descender -200, three horizontal metrics
//   hmtx  advance 500, 250, boxAdvance
//   loca  four offsets, halved
//   maxp  version 1.0, numGlyphs 3
//   name  Microsoft US English family (1) and full name (4)
//   prep  the control value program, when given
#ifndef GLYVANT_TESTS_PLATFORM_GDI_DRAWABLE_FONT_FIXTURE_H
#define GLYVANT_TESTS_PLATFORM_GDI_DRAWABLE_FONT_FIXTURE_H

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "tests/fonts/FontFixture.h"

namespace gditest {

using fontfix::Bytes;
using fontfix::Put16;
using fontfix::Put32;

struct DrawableFontDesign {
    std::string fullName = "Fixture Box";
    std::string familyName = "Fixture";
    std::optional<Bytes> fullNameString;  // the full-name record's bytes as stored, in place of fullName
    int boxAdvance = 600;  // font units; the box is inked from 50 to boxAdvance - 50
    Bytes glyphProgram;    // instructions of the box glyph
    Bytes fontProgram;     // fpgm, left out when empty
    Bytes cvtProgram;      // prep, left out when empty
};

struct DrawableFont {
    Bytes bytes;
    std::map<std::string, size_t> table;  // tag -> offset of the table in `bytes`
    std::string AsString() const { return fontfix::AsString(bytes); }
};

// Glyph indexes of a built font.
constexpr uint16_t kSpaceGlyph = 1, kBoxGlyph = 2, kGlyphCount = 3;

// Field offsets inside the tables, for damaging one of them.
namespace field {
constexpr size_t MaxpNumGlyphs = 4;
constexpr size_t LocaBox = 2 * kBoxGlyph;      // where the box glyph starts (halved)
constexpr size_t LocaBoxEnd = 2 * kBoxGlyph + 2;
constexpr size_t GlyfBoxContours = 0;          // the box is the glyf table's only data
constexpr size_t GlyfBoxEndPoint = 10;
}  // namespace field

// Instructions that jump back to their start for ever:
//   PUSHW[0] -3; JMPR
inline Bytes EndlessLoop() { return {0xB8, 0xFF, 0xFD, 0x1C}; }

namespace drawable {

inline Bytes Be16(std::initializer_list<int> values) {
    Bytes out;
    for (int v : values) { out.push_back(uint8_t(uint16_t(v) >> 8)); out.push_back(uint8_t(v)); }
    return out;
}
inline void Append(Bytes& to, const Bytes& more) { to.insert(to.end(), more.begin(), more.end()); }

inline Bytes Cmap() {
    const int segments = 2, firstCode = 0x20, lastCode = 0xFF;
    Bytes sub = Be16({4, 0, 0, 2 * segments, 4, 1, 0});  // format, length (later), language, search fields
    Append(sub, Be16({lastCode, 0xFFFF, 0}));             // endCode, reservedPad
    Append(sub, Be16({firstCode, 0xFFFF}));               // startCode
    Append(sub, Be16({0, 1}));                            // idDelta: the last segment maps 0xFFFF to 0
    Append(sub, Be16({2 * segments, 0}));                 // idRangeOffset: segment 0 reads the array
    for (int c = firstCode; c <= lastCode; ++c) Append(sub, Be16({c == 0x20 ? kSpaceGlyph : kBoxGlyph}));
    Put16(sub, 2, uint16_t(sub.size()));
    Bytes cmap = Be16({0, 1, 3, 1, 0, 12});  // version, one subtable: (3,1) at offset 12 (32 bits)
    Append(cmap, sub);
    return cmap;
}

// The box: one clockwise contour of four on-curve points, 16-bit coordinates
// as deltas.
inline Bytes BoxGlyph(const DrawableFontDesign& design) {
    const int left = 50, right = design.boxAdvance - 50, bottom = 0, top = 700;
    Bytes g = Be16({1, left, bottom, right, top, 3, int(design.glyphProgram.size())});
    Append(g, design.glyphProgram);
    Append(g, Bytes(4, 0x01));                                       // flags: on curve, 16-bit x and y
    Append(g, Be16({left, 0, right - left, 0}));                    // x deltas
    Append(g, Be16({bottom, top - bottom, 0, bottom - top}));       // y deltas
    if (g.size() % 2) g.push_back(0);
    return g;
}

inline Bytes Head() {
    Bytes h = Be16({1, 0, 1, 0, 0, 0, 0x5F0F, 0x3CF5, 0x000B, 1000});  // version, revision, checksum adj., magic, flags, upem
    Append(h, Bytes(16, 0));                                          // created, modified
    Append(h, Be16({0, 0, 1000, 800, 0, 8, 2, 0, 0}));               // bbox, macStyle, lowestRecPPEM, direction, loca format, glyph format
    return h;
}

inline Bytes Hhea(const DrawableFontDesign& design) {
    Bytes h = Be16({1, 0, 800, -200, 0, std::max(500, design.boxAdvance), 0, 0, design.boxAdvance - 50, 1, 0, 0});
    Append(h, Bytes(8, 0));  // reserved
    Append(h, Be16({0, kGlyphCount}));  // metricDataFormat, numberOfHMetrics
    return h;
}

inline Bytes Maxp(const DrawableFontDesign& design) {
    int instructions = int(std::max({design.glyphProgram.size(), design.fontProgram.size(), design.cvtProgram.size()}));
    // numGlyphs, maxPoints, maxContours, composite points and contours, maxZones,
    // twilight points, storage, function defs, instruction defs, stack, instruction size,
    // component elements and depth
    Bytes m = Be16({1, 0, kGlyphCount, 4, 1, 0, 0, 2, 0, 16, 16, 0, 64, instructions, 0, 0});
    return m;
}

inline Bytes Name(const DrawableFontDesign& design) {
    // With no other table, BuildFont puts the name table right after its
    // 28-byte offset table and directory.
    fontfix::NameSpec full = fontfix::MsName(4, design.fullName);
    if (design.fullNameString) full.string = *design.fullNameString;
    Bytes font = fontfix::BuildFont({{}, true, {fontfix::MsName(1, design.familyName), full}, 0});
    return Bytes(font.begin() + 28, font.end());
}

}  // namespace drawable

inline DrawableFont BuildDrawableFont(const DrawableFontDesign& design = {}) {
    using namespace drawable;
    Bytes box = BoxGlyph(design);
    Bytes loca = Be16({0, 0, 0, int(box.size() / 2)});
    Bytes hmtx = Be16({500, 0, 250, 0, design.boxAdvance, 50});
    std::map<std::string, Bytes> tables = {
        {"cmap", Cmap()}, {"glyf", box},  {"head", Head()}, {"hhea", Hhea(design)},
        {"hmtx", hmtx},   {"loca", loca}, {"maxp", Maxp(design)}, {"name", Name(design)},
    };
    if (!design.fontProgram.empty()) tables["fpgm"] = design.fontProgram;
    if (!design.cvtProgram.empty()) tables["prep"] = design.cvtProgram;

    DrawableFont font;
    const size_t count = tables.size();
    font.bytes.assign(12 + 16 * count, 0);
    Put32(font.bytes, 0, 0x00010000);
    Put16(font.bytes, 4, uint16_t(count));
    size_t entry = 12;
    for (const auto& [tag, data] : tables) {  // std::map keeps the tags sorted
        size_t at = font.bytes.size();
        for (size_t k = 0; k < 4; ++k) font.bytes[entry + k] = uint8_t(tag[k]);
        Put32(font.bytes, entry + 8, uint32_t(at));
        Put32(font.bytes, entry + 12, uint32_t(data.size()));
        font.table[tag] = at;
        Append(font.bytes, data);
        font.bytes.resize((font.bytes.size() + 3) & ~size_t(3), 0);
        entry += 16;
    }
    return font;
}

// The font with one 16-bit field of one table set to `value`.
inline DrawableFont Patched(DrawableFont font, const char* tag, size_t at, uint16_t value) {
    Put16(font.bytes, font.table.at(tag) + at, value);
    return font;
}

}  // namespace gditest

#endif
