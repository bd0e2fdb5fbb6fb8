// Small TrueType files for the name reader's tests, the fontnames tool's tests
// and the fuzz seeds: one hand-annotated font, a builder for variants, and
// helpers to patch big-endian fields in place.
#ifndef GLYVANT_TESTS_FONTS_FONT_FIXTURE_H
#define GLYVANT_TESTS_FONTS_FONT_FIXTURE_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

namespace fontfix {

using Bytes = std::vector<uint8_t>;

// A complete small font: an `OS/2` table and a `name` table with four records.
// Full name "Sans", copyright "(c)"; decoys for the Macintosh platform and for
// German (0x0407) that the reader must pass over.
inline const Bytes& SmallFont() {
    static const Bytes font = {
        // Offset table (0): version 1.0, numTables 2, searchRange, entrySelector, rangeShift
        0x00, 0x01, 0x00, 0x00,  0x00, 0x02,  0x00, 0x20,  0x00, 0x01,  0x00, 0x00,
        // Directory entry 0 (12): "OS/2", checkSum, offset 120, length 4
        'O', 'S', '/', '2',  0x00, 0x00, 0x00, 0x00,  0x00, 0x00, 0x00, 0x78,  0x00, 0x00, 0x00, 0x04,
        // Directory entry 1 (28): "name", checkSum, offset 44, length 76
        'n', 'a', 'm', 'e',  0x00, 0x00, 0x00, 0x00,  0x00, 0x00, 0x00, 0x2C,  0x00, 0x00, 0x00, 0x4C,
        // Name header (44): format 0, count 4, stringOffset 54
        0x00, 0x00,  0x00, 0x04,  0x00, 0x36,
        // Record 0 (50): Macintosh, Roman, English, full name, length 4, offset 0  -> "Mac!"
        0x00, 0x01,  0x00, 0x00,  0x00, 0x00,  0x00, 0x04,  0x00, 0x04,  0x00, 0x00,
        // Record 1 (62): Microsoft, Unicode, German 0x0407, full name, length 4, offset 4  -> "De"
        0x00, 0x03,  0x00, 0x01,  0x04, 0x07,  0x00, 0x04,  0x00, 0x04,  0x00, 0x04,
        // Record 2 (74): Microsoft, Unicode, 0x0409, copyright, length 6, offset 8  -> "(c)"
        0x00, 0x03,  0x00, 0x01,  0x04, 0x09,  0x00, 0x00,  0x00, 0x06,  0x00, 0x08,
        // Record 3 (86): Microsoft, Unicode, 0x0409, full name, length 8, offset 14  -> "Sans"
        0x00, 0x03,  0x00, 0x01,  0x04, 0x09,  0x00, 0x04,  0x00, 0x08,  0x00, 0x0E,
        // String storage (98)
        'M', 'a', 'c', '!',                                      // 98: Macintosh, one byte each
        0x00, 'D', 0x00, 'e',                                    // 102: German
        0x00, '(', 0x00, 'c', 0x00, ')',                         // 106: copyright
        0x00, 'S', 0x00, 'a', 0x00, 'n', 0x00, 's',              // 112: full name
        // OS/2 table (120), a stand-in
        0x00, 0x00, 0x00, 0x00,
    };
    return font;
}

// Field offsets inside SmallFont(), for patching.
namespace small {
constexpr size_t NumTables = 4;
constexpr size_t NameEntry = 28;  // the second directory entry
constexpr size_t NameTag = NameEntry, NameOffset = NameEntry + 8, NameLength = NameEntry + 12;
constexpr size_t NameTable = 44;
constexpr size_t Count = NameTable + 2, StringOffset = NameTable + 4;
constexpr size_t Record3 = 86;  // the full-name record
constexpr size_t FullNameLength = Record3 + 8, FullNameOffset = Record3 + 10;
constexpr size_t FullNameEnd = 120;  // the file's first byte after the full name
}  // namespace small

inline void Put16(Bytes& b, size_t at, uint16_t v) {
    b.at(at) = uint8_t(v >> 8);
    b.at(at + 1) = uint8_t(v);
}
inline void Put32(Bytes& b, size_t at, uint32_t v) {
    Put16(b, at, uint16_t(v >> 16));
    Put16(b, at + 2, uint16_t(v));
}
inline Bytes Patched16(Bytes b, size_t at, uint16_t v) { Put16(b, at, v); return b; }
inline Bytes Patched32(Bytes b, size_t at, uint32_t v) { Put32(b, at, v); return b; }
inline Bytes Truncated(const Bytes& b, size_t size) { return Bytes(b.begin(), b.begin() + size); }

// UTF-16BE code units.
inline Bytes Units(std::initializer_list<uint16_t> units) {
    Bytes out;
    for (uint16_t u : units) { out.push_back(uint8_t(u >> 8)); out.push_back(uint8_t(u)); }
    return out;
}
// Latin-1 text as UTF-16BE.
inline Bytes Utf16(const std::string& text) {
    Bytes out;
    for (unsigned char c : text) { out.push_back(0); out.push_back(c); }
    return out;
}

struct NameSpec {
    uint16_t platform = 3, encoding = 1, language = 0x0409, nameId = 4;
    Bytes string;
};

constexpr uint16_t FullName = 4, Copyright = 0;
inline NameSpec MsName(uint16_t nameId, const std::string& text, uint16_t encoding = 1) {
    return {3, encoding, 0x0409, nameId, Utf16(text)};
}

struct FontSpec {
    std::vector<std::string> tablesBefore;  // tags of stand-in tables listed before `name`
    bool withName = true;                   // list a `name` table at all
    std::vector<NameSpec> names;
    size_t padBeforeName = 0;               // bytes between the directory and the name table
};

// Offset table, directory (the stand-ins, then `name`), padding, name table
// (header, records, strings in record order), one 4-byte area per stand-in.
inline Bytes BuildFont(const FontSpec& layout) {
    const size_t tables = layout.tablesBefore.size() + (layout.withName ? 1 : 0);
    const size_t nameAt = 12 + 16 * tables + layout.padBeforeName;
    Bytes table(6 + 12 * layout.names.size(), 0);
    Put16(table, 2, uint16_t(layout.names.size()));
    Put16(table, 4, uint16_t(table.size()));
    Bytes strings;
    for (size_t i = 0; i < layout.names.size(); ++i) {
        const NameSpec& n = layout.names[i];
        size_t r = 6 + 12 * i;
        Put16(table, r, n.platform);
        Put16(table, r + 2, n.encoding);
        Put16(table, r + 4, n.language);
        Put16(table, r + 6, n.nameId);
        Put16(table, r + 8, uint16_t(n.string.size()));
        Put16(table, r + 10, uint16_t(strings.size()));
        strings.insert(strings.end(), n.string.begin(), n.string.end());
    }
    table.insert(table.end(), strings.begin(), strings.end());
    const size_t standInsAt = layout.withName ? nameAt + table.size() : nameAt;

    Bytes font(12 + 16 * tables, 0);
    Put32(font, 0, 0x00010000);
    Put16(font, 4, uint16_t(tables));
    for (size_t i = 0; i < tables; ++i) {
        bool isName = i == layout.tablesBefore.size();
        std::string tag = isName ? "name" : (layout.tablesBefore[i] + "    ").substr(0, 4);
        for (size_t k = 0; k < 4; ++k) font[12 + 16 * i + k] = uint8_t(tag[k]);
        Put32(font, 12 + 16 * i + 8, uint32_t(isName ? nameAt : standInsAt + 4 * i));
        Put32(font, 12 + 16 * i + 12, uint32_t(isName ? table.size() : 4));
    }
    font.resize(font.size() + layout.padBeforeName, 0);
    if (layout.withName) font.insert(font.end(), table.begin(), table.end());
    font.resize(font.size() + 4 * layout.tablesBefore.size(), 0);
    return font;
}

// `count` stand-in tags "T000", "T001", ...
inline std::vector<std::string> StandIns(size_t count) {
    std::vector<std::string> tags;
    for (size_t i = 0; i < count; ++i) {
        char tag[8];
        std::snprintf(tag, sizeof tag, "T%03zu", i % 1000);
        tags.push_back(tag);
    }
    return tags;
}

inline std::string AsString(const Bytes& b) { return std::string(b.begin(), b.end()); }

}  // namespace fontfix

#endif
