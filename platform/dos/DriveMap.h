// The drive map: letters to host folders, each drive with its own current
// directory, and the current drive. Built from the defaults (C: the system
// drive, F: the user's font folder, H: the home folder, Z: the host root),
// the settings file drives.ini beside the system drive and
// GLYVANT_DRIVE_<letter> variables, the environment winning.
#ifndef GLYVANT_PLATFORM_DRIVE_MAP_H
#define GLYVANT_PLATFORM_DRIVE_MAP_H

#include <array>
#include <string>
#include <vector>

namespace platform::dos {

struct Drive {
    bool mapped = false;
    std::string root;                 // host folder
    bool canonical = false;           // root is a real path (the folder existed)
    std::vector<std::string> curDir;  // current directory, 8.3 names from the root
};

class DriveMap {
public:
    // Reads the host environment; creates the system drive and its folders
    // (windows, windows/system, temp) when missing, and the user's font
    // folder when F: is left to name it, unless folders are not to be made.
    void Build();
    // For tools that only read: later builds make no folder, and a drive
    // whose folder is missing when the map is built is not ready for as long
    // as the map stands (such a tool takes the folders as they were when it
    // started, and is not to look for the folder again on every path).
    static void MakeNoFolders() { makeFolders_ = false; }
    // Whether the drive's root may still turn out to be a folder somewhere
    // else than it now names: not canonical yet, and looked for again.
    bool RootMayMove(char letter) { return !At(letter).canonical && makeFolders_; }

    // letter 'A' to 'Z' (either case); null for anything else.
    Drive* Find(char letter);
    Drive& At(char letter) { return drives_[Index(letter)]; }
    // Maps hostRoot on the first free letter from D:; 0 when none is free.
    char MapNew(const std::string& hostRoot);
    // The drive's root, made canonical as soon as the folder exists (when
    // folders are made; else as it was found when the map was built); empty
    // when the letter is not mapped. Whether it is ready is for the caller.
    const std::string& Root(char letter);
    // True when the drive is mapped and its folder exists.
    bool IsReady(char letter);
    // The highest mapped letter's number (A: = 1), as DOS counts drives.
    int Count() const;
    // Counts every change of a letter's mapping or root, so that what was
    // derived from the map can tell it may be stale.
    unsigned long Changes() const { return changes_; }

    char current = 'C';

    static int Index(char letter);

private:
    static inline bool makeFolders_ = true;
    std::array<Drive, 26> drives_;
    unsigned long changes_ = 0;
    void Map(char letter, const std::string& folder);
    void ReadSettingsFile(const std::string& path);
    void ReadEnvironment();
};

// $XDG_DATA_HOME (defaulting to ~/.local/share), and Glyvant's folder in it.
std::string DataHome();
std::string GlyvantDataDir();

}  // namespace platform::dos

#endif
