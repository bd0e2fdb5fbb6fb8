// The folder of the last path translated, so that the next path in the same
// folder (a tool going through a folder's files) skips the walk from the
// drive's root to it. It holds while the listing cache's generation stands,
// and is kept only where every listing on the way is watched (or kept) and
// no link lies on the way: nothing else could change the walk's outcome
// unseen. The folder's own listing is still asked of the cache each time.
#ifndef GLYVANT_PLATFORM_FOLDER_MEMO_H
#define GLYVANT_PLATFORM_FOLDER_MEMO_H

#include "dos/DirCache.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform::dos {

struct FolderMemo {
    bool kept = false;
    unsigned long generation = 0;
    char drive = 0;
    std::string root;                // the drive's host folder
    std::string host;                // the folder's host path
    std::vector<std::string> names;  // its 8.3 names below the root

    bool Holds(const DirCache& cache, char letter, const std::string& driveRoot) const {
        return kept && generation == cache.Generation() && drive == letter && root == driveRoot;
    }
    void Keep(const DirCache& cache, char letter, const std::string& driveRoot, std::string_view hostFolder,
              const std::vector<std::string>& dosNames, size_t count) {
        kept = true;
        generation = cache.Generation();
        drive = letter;
        root = driveRoot;
        host.assign(hostFolder.data(), hostFolder.size());
        names.assign(dosNames.begin(), dosNames.begin() + static_cast<std::ptrdiff_t>(count));
    }
    void Forget() { kept = false; }
};

}  // namespace platform::dos

#endif
