// The font resource files that WIN.INI's "fonts" section names, read once,
// so that a file a registration points at is never replaced or removed.
#ifndef GLYVANT_FONTS_REGISTERED_RESOURCES_H
#define GLYVANT_FONTS_REGISTERED_RESOURCES_H

#include <windows.h>

#include <string>
#include <unordered_set>
#include <vector>

class RegisteredResources {
public:
    // Reads every value of the section, each path made whole once here.
    RegisteredResources();

    // Whether a value names the resource file at path: a bare file name
    // names that file in the Windows and the System directory (where the
    // system looks for it), any other value the path it spells.
    bool Names(LPCSTR path) const;

private:
    std::vector<std::string> bareNames;
    // The other values as spelt; made whole, and those that cannot be.
    std::vector<std::string> paths;
    std::unordered_set<std::string> wholePaths;
    std::vector<std::string> unnormalised;
};

#endif
