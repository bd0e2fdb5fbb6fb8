// The platform's scalable font resources behind CreateScalableFontResource,
// AddFontResource and RemoveFontResource: the resources added so far, the
// TrueType names they record, and the fonts WIN.INI registers at start.
#ifndef GLYVANT_PLATFORM_GDI_FONT_RESOURCES_H
#define GLYVANT_PLATFORM_GDI_FONT_RESOURCES_H

#include <string>

namespace platform::gdi {

struct TrueTypeNames {
    std::string fullName;    // name ID 4
    std::string familyName;  // name ID 1; the full name when the file has none
};

// The names of a TrueType file as the program reads them: the Microsoft
// platform's US English records, the last of each kind, one byte per UTF-16
// unit (its low byte), at most 128, ending at the first 0 byte. False when the
// file is no sfnt font or has no full name.
bool ReadTrueTypeNames(const std::string& hostPath, TrueTypeNames& names);

// Writes a new file beside its place and renames it there, so that no reader
// ever sees part of it. False (nothing left behind) on a full disk, an
// injected write fault or any host failure.
bool WriteNewFile(const std::string& hostPath, const std::string& bytes);

// Adds the font of one .FOT file (a DOS path): 1, or 0 when the file is
// missing, damaged or foreign or its TrueType file cannot be found or read,
// or holds a font of another full name than the resource records.
// A resource already added counts as added and makes no second entry.
int AddResourceFile(const std::string& dosPath);

// Adds every font that WIN.INI's [fonts] section registers by a .FOT file
// (a bare name is looked for in the Windows directory, then in the system
// directory); the others are skipped.
void AddRegisteredFonts();

// Forgets every added resource and empties the font table of them; the next
// use of the table adds the registered fonts again.
void ResetFontResources();

}  // namespace platform::gdi

#endif
