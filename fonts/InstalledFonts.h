// The TrueType fonts WIN.INI's "fonts" section registers, as the Fonts panel
// lists them: each entry's name, its resource file and the font file that
// resource names, and whether either is missing.
#ifndef GLYVANT_FONTS_INSTALLED_FONTS_H
#define GLYVANT_FONTS_INSTALLED_FONTS_H

#include <windows.h>

#include <string>
#include <vector>

struct InstalledFont {
    std::string name;      // the key without " (TrueType)"
    std::string key;       // the WIN.INI key
    std::string value;     // its value as WIN.INI holds it
    std::string resource;  // the .FOT's DOS path; a bare name in the Windows or System directory
    std::string fontFile;  // the DOS path of the font file it names; "" when not known
    bool missing = false;  // the resource cannot be read, or its font file is not there

    // The name as the list shows it: "NAME (missing)" for a missing one.
    std::string Shown() const;
};

// Every entry whose key ends in " (TrueType)" and whose value is not empty,
// sorted by name, ignoring case.
std::vector<InstalledFont> ReadInstalledFonts();

// The DOS path of the resource a registration value names: the value itself,
// or for a bare name the file in the Windows directory, else in the System
// directory (where the system looks for it), the System one when neither holds it.
std::string ResourceOfValue(const std::string& value);

#endif
