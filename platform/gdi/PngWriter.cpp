#include "gdi/PngWriter.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace platform::gdi {
namespace {

// libpng reports errors by longjmp; everything that must be undone afterwards
// lives outside the setjmp frame.
bool Encode(const Surface& surface, FILE* file) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    std::vector<png_byte> row(static_cast<size_t>(surface.width) * 3);
    bool ok = false;
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, surface.width, surface.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < surface.height; ++y) {
            const uint32_t* pixels = surface.Row(y);
            for (int x = 0; x < surface.width; ++x) {
                row[x * 3] = static_cast<png_byte>(pixels[x] >> 16);
                row[x * 3 + 1] = static_cast<png_byte>(pixels[x] >> 8);
                row[x * 3 + 2] = static_cast<png_byte>(pixels[x]);
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
        ok = true;
    }
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return ok;
}

}  // namespace

bool WritePng(const Surface& surface, const std::string& hostPath) {
    if (surface.width <= 0 || surface.height <= 0 || hostPath.empty()) return false;
    std::string temporary = hostPath + ".part";
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) return false;
    bool ok = Encode(surface, file);
    ok = std::fflush(file) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    if (ok) ok = std::rename(temporary.c_str(), hostPath.c_str()) == 0;
    if (!ok) std::remove(temporary.c_str());
    return ok;
}

}  // namespace platform::gdi
