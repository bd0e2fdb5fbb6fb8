// Following the symbolic links of one host folder when they are used: what
// each leads to (one stat), and whether it stays inside the drive's folder.
// That check follows the link's text through the cached listings, which
// show without a system call whether each folder on the way is a real one;
// where they cannot tell (a link on the way, a target named from outside the
// drive), the host resolves the link. A check stays with its entry until the
// link leads to another file or the cache learns of any change. Listing a
// folder opens it, and the folder its links lead into, once: each stat then
// resolves a single name. Where the target's mode is not wanted and every
// listing on the way is watched, the listings answer with no stat at all.
#ifndef GLYVANT_PLATFORM_LINK_FOLLOWER_H
#define GLYVANT_PLATFORM_LINK_FOLLOWER_H

#include "DirCache.h"

#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>

namespace platform::dos {

// What a symbolic link leads to.
struct LinkTarget {
    EntryKind kind = EntryKind::Outside;  // File, Directory, Other, or Outside (out of the drive, or nowhere)
    mode_t mode = 0;                      // the target's, when it is inside
};

class LinkFollower {
public:
    // The entries of listing, hostDir's, on the drive whose canonical folder
    // is driveRoot. With manyEntries the folders are opened for the stats.
    LinkFollower(DirCache& cache, const Listing& listing, const std::string& hostDir, const std::string& driveRoot,
                 bool manyEntries);
    ~LinkFollower();
    LinkFollower(const LinkFollower&) = delete;
    LinkFollower& operator=(const LinkFollower&) = delete;

    // entry is a link of the folder. Without withMode the target's mode is
    // not wanted (0 in the answer): the cached listings may answer alone.
    LinkTarget Follow(const DirEntry& entry, bool withMode = true);
    // The status of what the folder's entry leads to; false when it is gone.
    bool Stat(const DirEntry& entry, struct stat& info);

private:
    struct OpenFolder {
        std::string path;
        int fd;
    };
    DirCache& cache_;
    const Listing& listing_;
    const std::string& hostDir_;
    const std::string& driveRoot_;
    bool many_ = false;
    int folder_ = -1;
    size_t root_ = 0;  // the drive root's number in the cache
    std::vector<OpenFolder> targets_;  // the folders links lead into, open
    // The folders links checked so far led into, as their texts name them,
    // and the listings of the real folders inside the drive they turned out
    // to be: a link into one of them costs a lookup of its name.
    struct ReachedFolder {
        std::string text;
        std::string folder;
        const Listing* listing;
        bool watched;  // every listing on the way is
    };
    std::vector<ReachedFolder> reached_;
    std::string folderScratch_;  // a folder reached but not kept above
    // Where a link's text leads through the listings: the entry it names (no
    // link), or the folder itself, or nowhere the listings can tell.
    struct Reached {
        const DirEntry* entry = nullptr;
        bool folderItself = false;
        bool watched = false;
    };

    LinkState& StateOf(const DirEntry& entry);
    LinkState& TextOf(const DirEntry& entry);
    std::string_view Text(const LinkState& link) const;
    std::string_view Folder(const LinkState& link) const;
    const char* Name(const LinkState& link) const;
    bool StatTarget(const DirEntry& entry, struct stat& info);
    bool InsideByListings(const DirEntry& entry, struct stat& info);
    bool KindByListings(const DirEntry& entry, EntryKind& kind);
    Reached Walk(const DirEntry& entry, std::string_view& folder);
    bool StatIn(std::string_view folder, const char* name, struct stat& info);
};

}  // namespace platform::dos

#endif
