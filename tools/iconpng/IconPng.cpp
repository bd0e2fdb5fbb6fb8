// iconpng: writes an icon of a resource script as a PNG picture for the
// desktop, each icon pixel drawn as a SCALE x SCALE square, transparent where
// the icon is.   iconpng SCRIPT.rc NAME SCALE OUT.png [INCLUDE_DIR]
#include "tools/iconpng/PngEncoder.h"
#include "tools/rescomp/IncludedDefines.h"
#include "tools/rescomp/ScriptParser.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// The 16 VGA colours of the icon text's digits 0-F, as 0xRRGGBB.
constexpr uint32_t kVga[16] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

std::vector<uint8_t> Pixels(const rescomp::IconImage& icon, int scale) {
    const int size = rescomp::kIconSize * scale;
    std::vector<uint8_t> rgba(size_t(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int iy = y / scale, ix = x / scale;
            bool transparent = icon.mask[iy] & (1u << (31 - ix));
            uint32_t rgb = kVga[icon.pixels[iy * rescomp::kIconSize + ix] & 15];
            uint8_t* p = &rgba[(size_t(y) * size + x) * 4];
            p[0] = uint8_t(rgb >> 16), p[1] = uint8_t(rgb >> 8), p[2] = uint8_t(rgb);
            p[3] = transparent ? 0 : 255;
        }
    return rgba;
}

}  // namespace

int main(int argc, char** argv) {
    if ((argc != 5 && argc != 6) || std::atoi(argv[3]) < 1 || std::atoi(argv[3]) > 16) {
        std::cerr << "usage: iconpng SCRIPT.rc NAME SCALE(1-16) OUT.png [INCLUDE_DIR]\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream read;
    read << in.rdbuf();
    if (!in) {
        std::cerr << "iconpng: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::string text = read.str();
    std::vector<std::string> includeDirs;
    if (argc == 6) includeDirs.push_back(argv[5]);
    rescomp::Defines defines;
    std::string complaint;
    rescomp::Script script;
    rescomp::ScriptError error;
    if (!rescomp::TakeIncludes(text, argv[1], includeDirs, defines, complaint)) {
        std::cerr << complaint << "\n";
        return 1;
    }
    if (!rescomp::ParseScript(text, argv[1], script, error, defines)) {
        std::cerr << error.Format() << "\n";
        return 1;
    }
    for (const rescomp::IconImage& icon : script.icons) {
        if (icon.name != argv[2]) continue;
        int scale = std::atoi(argv[3]);
        std::string png = iconpng::EncodePng(Pixels(icon, scale), 32u * scale, 32u * scale);
        std::string temp = std::string(argv[4]) + ".tmp";
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << png;
        out.close();
        if (!out || std::rename(temp.c_str(), argv[4]) != 0) {
            std::remove(temp.c_str());
            std::cerr << "iconpng: cannot write " << argv[4] << "\n";
            return 1;
        }
        return 0;
    }
    std::cerr << "iconpng: no icon " << argv[2] << " in " << argv[1] << "\n";
    return 1;
}
