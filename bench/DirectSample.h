// The floor of a selection: the sample drawn with FreeType directly, as a
// bare program would draw it (the face opened, each glyph of the text loaded
// and rendered once, the text word-wrapped and centred into a 1-bit buffer,
// the face closed). app_bench times it beside each selection, keys_floor on
// its own for run_keys.sh.
#ifndef GLYVANT_BENCH_DIRECT_SAMPLE_H
#define GLYVANT_BENCH_DIRECT_SAMPLE_H

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>
#include <vector>

// Draws text at `pixels` (the em) into a width x height buffer of one bit a
// pixel; leaves the buffer as it was when the file is no font.
void DrawDirect(FT_Library library, const std::string& path, const char* text, int pixels, int width,
                int height, std::vector<unsigned char>& buffer);

#endif
