#include "FolderMemo.h"

#include "DosState.h"

namespace platform::dos {

void FolderMemo::Keep(const DirCache& cache, DriveMap& drives, char letter, const std::string& driveRoot,
                      std::string_view hostFolder, const std::vector<std::string>& dosNames, size_t count,
                      const Listing* folderListing) {
    kept = true;
    drive = letter;
    root = driveRoot;
    host.assign(hostFolder.data(), hostFolder.size());
    names.assign(dosNames.begin(), dosNames.begin() + static_cast<std::ptrdiff_t>(count));
    dos = DosPathOf(letter, names, names.size());
    listing = folderListing;
    // An entry of the folder that is itself a drive's root is seen through
    // that drive: such a folder is never answered from the memo alone, nor
    // while a drive's folder is yet to be found (it may turn out to be one)
    // and may still be.
    driveInside = false;
    for (char other = 'A'; other <= 'Z'; ++other) {
        const std::string& otherRoot = drives.Root(other);
        if (otherRoot.empty() || otherRoot[0] != '/') continue;  // a relative folder is never found
        if (drives.RootMayMove(other) ||
            (otherRoot.size() > host.size() && otherRoot.compare(0, host.size(), host) == 0 &&
             otherRoot[host.size()] == '/'))
            driveInside = true;
    }
    generation = cache.Generation();
    driveChanges = drives.Changes();
}

}  // namespace platform::dos
