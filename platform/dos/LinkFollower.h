// Following the symbolic links of one host folder when they are used: what
// each leads to (one stat), and whether it stays inside the drive's folder.
// That check follows the link's text through the cached listings, which
// show without a system call whether each folder on the way is a real one;
// where they cannot tell (a link on the way, a target named from outside the
// drive), the host resolves the link. A check stays with its entry until the
// link leads to another file or the cache learns of any change. Listing a
// folder opens it, and the folder its links lead into, once: each stat then
// resolves a single name.
#ifndef GLYVANT_PLATFORM_LINK_FOLLOWER_H
#define GLYVANT_PLATFORM_LINK_FOLLOWER_H

#include "dos/DirCache.h"

#include <string>

#include <sys/stat.h>

namespace platform::dos {

// What a symbolic link leads to.
struct LinkTarget {
    EntryKind kind = EntryKind::Outside;  // File, Directory, Other, or Outside (out of the drive, or nowhere)
    mode_t mode = 0;                      // the target's, when it is inside
};

class LinkFollower {
public:
    // The entries of hostDir, on the drive whose canonical folder is
    // driveRoot. With manyEntries the folders are opened for the stats.
    LinkFollower(DirCache& cache, const std::string& hostDir, const std::string& driveRoot, bool manyEntries);
    ~LinkFollower();
    LinkFollower(const LinkFollower&) = delete;
    LinkFollower& operator=(const LinkFollower&) = delete;

    // entry is a link of the folder.
    LinkTarget Follow(const DirEntry& entry);
    // The status of what the folder's entry leads to; false when it is gone.
    bool Stat(const DirEntry& entry, struct stat& info);

private:
    DirCache& cache_;
    const std::string& hostDir_;
    const std::string& driveRoot_;
    int folder_ = -1;
    std::string targetFolder_;  // the folder last stated in, open as target_
    int target_ = -1;

    bool InsideByListings(const DirEntry& entry, struct stat& info);
    bool StatIn(const std::string& folder, const std::string& name, struct stat& info);
};

}  // namespace platform::dos

#endif
