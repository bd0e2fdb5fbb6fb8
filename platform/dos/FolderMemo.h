// The folder of the last path translated, so that the next path in the same
// folder (a tool going through a folder's files) skips the walk from the
// drive's root to it. It holds while the listing cache's generation stands,
// and is kept only where every listing on the way is watched (or kept) and
// no link lies on the way: nothing else could change the walk's outcome
// unseen. A path naming an entry of the folder itself is answered from the
// memo alone (its DOS path and its listing) while the drive map is also as
// it was.
#ifndef GLYVANT_PLATFORM_FOLDER_MEMO_H
#define GLYVANT_PLATFORM_FOLDER_MEMO_H

#include "DirCache.h"
#include "DriveMap.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform::dos {

struct FolderMemo {
    bool kept = false;
    unsigned long generation = 0;    // the listing cache's
    unsigned long driveChanges = 0;  // the drive map's
    char drive = 0;
    std::string root;                // the drive's host folder
    std::string host;                // the folder's host path
    std::vector<std::string> names;  // its 8.3 names below the root
    std::string dos;                 // its DOS path, "C:\A\B"
    const Listing* listing = nullptr;  // its listing, good while the generation stands
    bool driveInside = false;        // a drive's root lies inside the folder

    bool Holds(const DirCache& cache, char letter, const std::string& driveRoot) const {
        return kept && generation == cache.Generation() && drive == letter && root == driveRoot;
    }
    // Holds for every entry of the folder: neither the listings nor the drive
    // map changed since it was kept.
    bool Current(const DirCache& cache, const DriveMap& drives) const {
        return kept && generation == cache.Generation() && driveChanges == drives.Changes();
    }
    void Keep(const DirCache& cache, DriveMap& drives, char letter, const std::string& driveRoot,
              std::string_view hostFolder, const std::vector<std::string>& dosNames, size_t count,
              const Listing* folderListing);
    void Forget() { kept = false; }
};

}  // namespace platform::dos

#endif
