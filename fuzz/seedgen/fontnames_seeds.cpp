// Writes the fuzz seeds of the name reader, built from the test fixtures:
// the annotated font, variants that reach each branch, and damaged copies.
//   fontnames_seeds DIR
#include "tests/fonts/FontFixture.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fontnames_seeds DIR\n");
        return 2;
    }
    using namespace fontfix;
    const Bytes& f = SmallFont();
    const std::vector<std::pair<const char*, Bytes>> seeds = {
        {"small", f},
        {"symbol-then-unicode", BuildFont({{}, true, {MsName(FullName, "Sym", 0), MsName(FullName, "Uni", 1)}})},
        {"fortieth-table", BuildFont({StandIns(39), true, {MsName(FullName, "Forty")}})},
        {"past-first-kilobyte", BuildFont({StandIns(2), true, {MsName(Copyright, "(c)"), MsName(FullName, "Far")}, 1100})},
        {"long-record", BuildFont({{}, true, {MsName(FullName, std::string(140, 'L'))}})},
        {"wide-units", BuildFont({{}, true, {{3, 1, 0x0409, FullName, Units({0x41, 0xE9, 0x2019})}}})},
        {"nul-units", BuildFont({{}, true, {{3, 1, 0x0409, Copyright, Units({0x28, 0x00, 0x29})},
                                            {3, 1, 0x0409, FullName, Units({0x41, 0x0100, 0x42, 0x00, 0x43})}}})},
        {"no-name-table", BuildFont({StandIns(3), false, {}})},
        {"truncated-directory", Truncated(f, 40)},
        {"truncated-strings", Truncated(f, 115)},
        {"huge-count", Patched16(f, small::Count, 0xFFFF)},
        {"string-offset-past-table", Patched16(f, small::FullNameOffset, 0xFFF0)},
        {"odd-length", Patched16(f, small::FullNameLength, 7)},
    };
    for (const auto& [name, bytes] : seeds) {
        std::string path = std::string(argv[1]) + "/" + name + ".ttf";
        FILE* out = std::fopen(path.c_str(), "wb");
        if (!out || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        std::fclose(out);
    }
    return 0;
}
