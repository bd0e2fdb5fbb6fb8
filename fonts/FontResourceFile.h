// What a scalable font resource file (.FOT) on disk says: the TrueType file
// it stands for and the full name of its font. The panel reads it to show
// and remove the file an installed font is drawn from.
#ifndef GLYVANT_FONTS_FONT_RESOURCE_FILE_H
#define GLYVANT_FONTS_FONT_RESOURCE_FILE_H

#include <windows.h>

#include <string>

struct FontResourceFile {
    std::string fontFile;  // a full DOS path, or a bare file name
    std::string fullName;
};

// Largest resource file read: a header, four strings of 255 bytes, a checksum.
constexpr UINT FontResourceFileMaxBytes = 20 + 4 * 255 + 4;

// False for bytes that hold no whole resource: too short, of another kind or
// version, lengths that disagree with the size, a checksum that fails, a NUL
// in a string, no font file or no name. contents is then empty.
bool DecodeFontResourceFile(const std::string& bytes, FontResourceFile& contents);

// Reads the resource at the DOS path fotPath (at most FontResourceFileMaxBytes).
bool ReadFontResourceFile(LPCSTR fotPath, FontResourceFile& contents);

// The DOS path of the font file a resource names: a full path as it stands;
// a bare name in the System directory when a file is there, otherwise beside
// the resource. Empty when a bare name is found in neither place.
std::string FontFileOfResource(LPCSTR fotPath, const FontResourceFile& contents);

#endif
