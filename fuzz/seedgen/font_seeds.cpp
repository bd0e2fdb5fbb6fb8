// Writes the seeds of the font file and .FOT targets from the test fixtures:
// drawable fonts (plain, hinted, damaged in one field) and resources made
// with the platform's own encoder, good ones and damaged copies:
//   font_seeds fuzz/seeds/fontfile fuzz/seeds/fot
#include "platform/gdi/FotFile.h"
#include "tests/platform/gdi/DrawableFontFixture.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

using Seeds = std::vector<std::pair<std::string, std::string>>;

bool WriteAll(const std::string& dir, const Seeds& seeds) {
    for (const auto& [name, bytes] : seeds) {
        std::string path = dir + "/" + name;
        FILE* out = std::fopen(path.c_str(), "wb");
        if (!out || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return false;
        }
        std::fclose(out);
    }
    return true;
}

Seeds FontSeeds() {
    using namespace gditest;
    DrawableFontDesign hinted;
    hinted.fullName = "Fixture Hinted";
    hinted.glyphProgram = {0xB0, 0x01, 0x21};  // PUSHB[0] 1; POP
    hinted.fontProgram = {0xB0, 0x00, 0x2C, 0x2D};  // PUSHB[0] 0; FDEF; ENDF
    hinted.cvtProgram = {0xB0, 0x00, 0x2B};  // PUSHB[0] 0; CALL
    DrawableFontDesign looping;
    looping.fullName = "Fixture Loop";
    looping.glyphProgram = EndlessLoop();
    DrawableFontDesign nulUnit;
    nulUnit.fullNameString = fontfix::Units({'B', 'o', 'x', 0x0000, 'X'});
    const DrawableFont box = BuildDrawableFont();
    return {
        {"drawable-box.ttf", box.AsString()},
        {"hinted.ttf", BuildDrawableFont(hinted).AsString()},
        {"full-name-nul-unit.ttf", BuildDrawableFont(nulUnit).AsString()},
        {"endless-glyph-program.ttf", BuildDrawableFont(looping).AsString()},
        {"no-glyphs.ttf", Patched(box, "maxp", field::MaxpNumGlyphs, 0).AsString()},
        {"box-past-glyf.ttf", Patched(box, "loca", field::LocaBoxEnd, 0x7FFF).AsString()},
        {"box-end-point-beyond.ttf", Patched(box, "glyf", field::GlyfBoxEndPoint, 0x00FF).AsString()},
        {"names-only.ttf", fontfix::AsString(fontfix::SmallFont())},
    };
}

std::string Fot(const platform::gdi::FotContents& contents) {
    std::string bytes;
    if (!platform::gdi::EncodeFot(contents, bytes)) std::abort();
    return bytes;
}

Seeds FotSeeds() {
    using platform::gdi::FotContents;
    const std::string good = Fot({false, "C:\\WINDOWS\\SYSTEM\\BOX.TTF", "", "Fixture Box", "Fixture"});
    std::string otherVersion = good;
    otherVersion[8] = 2;
    std::string changed = good;
    changed[21] ^= 0x20;
    return {
        {"full-path.fot", good},
        {"bare-name.fot", Fot({false, "BOX.TTF", "C:\\WINDOWS\\SYSTEM\\", "Fixture Box", "Fixture"})},
        {"hidden-lower-case.fot", Fot({true, "c:\\windows\\system\\box.ttf", "", "Fixture Box", "Fixture"})},
        {"other-full-name.fot", Fot({false, "C:\\WINDOWS\\SYSTEM\\BOX.TTF", "", "Fixture Sans", "Fixture"})},
        {"missing-file.fot", Fot({false, "C:\\FONTS\\GONE.TTF", "", "Fixture Box", "Fixture"})},
        {"names-itself.fot", Fot({false, "C:\\INPUT.FOT", "", "Fixture Box", "Fixture"})},
        {"no-family.fot", Fot({false, "BOX.TTF", "", "Fixture Box", ""})},
        {"truncated.fot", good.substr(0, good.size() - 7)},
        {"other-version.fot", otherVersion},
        {"changed-after-writing.fot", changed},
        {"header-only.fot", good.substr(0, 20)},
    };
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: font_seeds FONT_DIR FOT_DIR\n");
        return 2;
    }
    return WriteAll(argv[1], FontSeeds()) && WriteAll(argv[2], FotSeeds()) ? 0 : 1;
}
