// A minimal PNG encoder for small RGBA pictures (the program's icon for the
// desktop): 8-bit RGBA, no filtering, the image data in stored (uncompressed)
// deflate blocks, so no compression library is needed.
#ifndef GLYVANT_TOOLS_ICONPNG_PNG_ENCODER_H
#define GLYVANT_TOOLS_ICONPNG_PNG_ENCODER_H

#include <cstdint>
#include <string>
#include <vector>

namespace iconpng {

// rgba: width * height pixels, 4 bytes each, row by row. Returns the file's bytes.
std::string EncodePng(const std::vector<uint8_t>& rgba, uint32_t width, uint32_t height);

}  // namespace iconpng

#endif
