// The DOS machine's state inside the platform: the drive map and the listing
// cache, built from the host environment on first use.
#ifndef GLYVANT_PLATFORM_DOS_STATE_H
#define GLYVANT_PLATFORM_DOS_STATE_H

#include "DirCache.h"
#include "DriveMap.h"
#include "FolderMemo.h"

#include <string>
#include <vector>

namespace platform::dos {

// DOS's limits: a directory of 64 characters with its leading backslash, a
// full path of 79 ("C:" + directory + "\" + 8.3 name).
constexpr size_t kMaxDirectory = 64;
constexpr size_t kMaxPath = 79;

struct DosState {
    bool built = false;
    DriveMap drives;
    DirCache cache;
    FolderMemo lastHostFolder;  // of the last host path made a DOS path
    FolderMemo lastDosFolder;   // of the last DOS path resolved
    // The working directory's host folder and drive, found at build, its
    // names yet to be walked; drive 0 when none is pending.
    std::string pendingCwd;
    char pendingCwdDrive = 0;
};

// The state, built on first use: drive map, then the working directory made
// current.
DosState& State();
// The state with the working directory made current: for whatever reads or
// sets the current drive or a drive's current directory.
DosState& WorkingState();
// The folder cache alone, without building the state: for settings that
// must hold before the first folder is listed.
DirCache& FolderCache();

// A canonical host path seen through the drive map: the drive and the 8.3
// names from its root. A path whose DOS form breaks the limits gets a drive of
// its own with mapDeep (its folder, or itself when it is a folder), else fails.
// The last component may be missing when it is a valid 8.3 name. isFolder
// need not be known: a host entry that is a folder counts as one.
// synced: the caller has just taken in the host's changes (DirCache::Sync).
// With linkOnWay, a host path whose folders are not all real folders (a
// link lies on the way) is not translated, and *linkOnWay tells so.
bool HostToDos(const std::string& host, bool isFolder, bool mapDeep, char& letter,
               std::vector<std::string>& names, bool synced = false, bool* linkOnWay = nullptr);

// The DOS path of a host file directly in the folder of the last host path
// translated, from that folder's memo alone (as HostToDos would give it);
// false when the memo cannot answer for it.
bool DosPathInLastFolder(const std::string& host, std::string& dosPath);

// "C:\A\B" from a letter and names; "\A\B" when letter is 0.
std::string DosPathOf(char letter, const std::vector<std::string>& names, size_t count);

}  // namespace platform::dos

#endif
