// A TrueType name record's string (UTF-16BE code units, as stored) and the
// 8-bit text it must become, for both readers of full names: the program's,
// whose text is shown and keys the font's WIN.INI entry, and the platform's,
// whose text names the added font and is recorded in its .FOT resource. The
// rule: at most 128 whole units, each its low byte, the first 0 byte ending
// the text. A reader that strays from it shows one name and registers the
// font under another, or makes a resource no name can find.
#ifndef GLYVANT_TESTS_HELPERS_NAME_TEXT_CASES_H
#define GLYVANT_TESTS_HELPERS_NAME_TEXT_CASES_H

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace nametext {

using Bytes = std::vector<uint8_t>;

struct Case {
    const char* what;
    Bytes string;      // the record's bytes, its length their count
    std::string text;  // what the reader gives; empty: the font has no full name
};

// UTF-16BE code units.
inline Bytes Units(std::initializer_list<uint16_t> units) {
    Bytes out;
    for (uint16_t u : units) {
        out.push_back(uint8_t(u >> 8));
        out.push_back(uint8_t(u));
    }
    return out;
}
// `count` units of the character c, then the given units.
inline Bytes Run(size_t count, char c, std::initializer_list<uint16_t> after = {}) {
    Bytes out;
    for (size_t i = 0; i < count; ++i) {
        out.push_back(0);
        out.push_back(uint8_t(c));
    }
    Bytes rest = Units(after);
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}
inline Bytes Appended(Bytes b, std::initializer_list<uint8_t> more) {
    b.insert(b.end(), more);
    return b;
}

inline std::vector<Case> Cases() {
    return {
        {"plain ASCII", Units({'S', 'a', 'n', 's'}), "Sans"},
        {"Latin-1 keeps its code, a unit beyond it its low byte", Units({0x0041, 0x00E9, 0x2019}), "A\xE9\x19"},
        {"the last of Latin-1, and a letter just past it", Units({0x00FF, 0x0141}), "\xFF\x41"},
        {"a NUL unit ends the name", Units({'A', 'B', 0x0000, 'C', 'D'}), "AB"},
        {"a unit whose low byte is 0 ends it too", Units({'A', 0x0100, 'B'}), "A"},
        {"NUL units padding the end", Units({'P', 'a', 'd', 0x0000, 0x0000}), "Pad"},
        {"a NUL unit first: no name", Units({0x0000, 'X'}), ""},
        {"an empty string: no name", Bytes{}, ""},
        {"one byte: no whole unit, no name", Bytes{0x41}, ""},
        {"odd length converts whole units only", Appended(Units({'O', 'd', 'd'}), {0x41}), "Odd"},
        {"128 units are kept whole", Run(128, 'E'), std::string(128, 'E')},
        {"units past the 128th are cut", Run(127, 'L', {'x', 'y', 0x0000, 'z'}), std::string(127, 'L') + "x"},
        {"a NUL as the 128th unit", Run(127, 'M', {0x0000, 'Z'}), std::string(127, 'M')},
    };
}

}  // namespace nametext

#endif
