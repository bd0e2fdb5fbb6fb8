// The scalable font resource file (.FOT) in this platform's own format: which
// TrueType file the resource stands for and the names of its font. Encoding
// and checking only; no file access.
#ifndef GLYVANT_PLATFORM_GDI_FOT_FILE_H
#define GLYVANT_PLATFORM_GDI_FOT_FILE_H

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform::gdi {

// Layout, all numbers little-endian:
//   0  8  magic "GLYVFOT" 1Ah          16  2  length of the full name
//   8  2  version (1)                  18  2  length of the family name
//  10  2  flags (bit 0: hidden)        20  .. the four strings in that order,
//  12  2  length of the font file            8-bit text, no NULs
//  14  2  length of the current path   end 4  CRC-32 of every byte before it
struct FotContents {
    bool hidden = false;
    std::string fontFile;     // full DOS path, or a bare file name
    std::string currentPath;  // the folder a bare name was found in; may be empty
    std::string fullName;
    std::string familyName;
};

enum class FotCheck {
    Ok,
    Empty,      // no bytes at all
    Truncated,  // shorter than its header and checksum, or than its lengths say
    Foreign,    // no magic: some other kind of file
    Version,    // a version this platform does not read
    Layout,     // lengths beyond the limits, bytes left over, NULs, no font file or name, undefined flags
    Checksum,   // the bytes were changed after writing
};

// Longest string the format holds; DOS paths and sfnt names are far shorter.
constexpr size_t kFotMaxString = 255;
// Longest file the reader looks at.
constexpr size_t kFotMaxBytes = 20 + 4 * kFotMaxString + 4;

// The CRC-32 the format ends with, over the first count bytes.
uint32_t FotChecksum(const std::string& bytes, size_t count);

// False when a string is too long, holds a NUL, or the font file or full name is empty.
bool EncodeFot(const FotContents& contents, std::string& bytes);
FotCheck DecodeFot(const std::string& bytes, FotContents& contents);

}  // namespace platform::gdi

#endif
