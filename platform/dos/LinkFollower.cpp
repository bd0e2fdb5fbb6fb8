#include "dos/LinkFollower.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace platform::dos {
namespace {

EntryKind KindOfMode(mode_t mode) {
    if (S_ISREG(mode)) return EntryKind::File;
    if (S_ISDIR(mode)) return EntryKind::Directory;
    return EntryKind::Other;
}

LinkTarget TargetOf(const struct stat& info) { return {KindOfMode(info.st_mode), info.st_mode}; }

int OpenFolder(const std::string& path) { return open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC); }

}  // namespace

LinkFollower::LinkFollower(DirCache& cache, const std::string& hostDir, const std::string& driveRoot,
                           bool manyEntries)
    : cache_(cache), hostDir_(hostDir), driveRoot_(driveRoot) {
    if (manyEntries) folder_ = OpenFolder(hostDir);
}

LinkFollower::~LinkFollower() {
    if (folder_ >= 0) close(folder_);
    if (target_ >= 0) close(target_);
}

bool LinkFollower::Stat(const DirEntry& entry, struct stat& info) {
    if (folder_ >= 0) return fstatat(folder_, entry.host.data(), &info, 0) == 0;
    return stat(JoinHost(hostDir_, entry.host).c_str(), &info) == 0;
}

LinkTarget LinkFollower::Follow(const DirEntry& entry) {
    struct stat info;
    // Every target lies on the host root's drive: only whether it exists is
    // left to ask, and a dangling link leads nowhere, as out of any drive.
    if (driveRoot_ == "/") return Stat(entry, info) ? TargetOf(info) : LinkTarget{};
    if (!entry.check) entry.check = std::make_unique<LinkCheck>();
    LinkCheck& check = *entry.check;
    size_t root = cache_.RootNumber(driveRoot_);
    if (check.made && check.generation == cache_.Generation() && check.root == root) {
        if (!Stat(entry, info)) return {};
        if (info.st_dev == check.device && info.st_ino == check.inode) return check.inside ? TargetOf(info) : LinkTarget{};
    }
    bool inside = InsideByListings(entry, info);
    if (!inside) {
        if (!Stat(entry, info)) return {};
        inside = InsideDrive(JoinHost(hostDir_, entry.host), driveRoot_);
    }
    check = LinkCheck{cache_.Generation(), root, info.st_dev, info.st_ino, inside, true};
    return inside ? TargetOf(info) : LinkTarget{};
}

// True, with the target's status, when the link's text leads through real
// folders of the drive (each a listed entry that is no link) to an existing
// entry; false when the listings cannot tell.
bool LinkFollower::InsideByListings(const DirEntry& entry, struct stat& info) {
    char text[4096];
    ssize_t length = folder_ >= 0 ? readlinkat(folder_, entry.host.data(), text, sizeof text)
                                  : readlink(JoinHost(hostDir_, entry.host).c_str(), text, sizeof text);
    if (length <= 0 || static_cast<size_t>(length) >= sizeof text) return false;
    std::string target(text, static_cast<size_t>(length));
    if (target[0] != '/') target = JoinHost(hostDir_, target);
    const std::string& root = driveRoot_;
    if (target.compare(0, root.size(), root) != 0 || (target.size() > root.size() && target[root.size()] != '/'))
        return false;  // named from outside the drive: it may still lead back in
    std::string folder = root;
    std::vector<size_t> parents;  // the folder's length before each step down
    std::string_view last;        // the target's name in folder; empty: folder itself
    for (size_t pos = root.size(); pos < target.size();) {
        size_t end = std::min(target.find('/', pos), target.size());
        std::string_view part(target.data() + pos, end - pos);
        pos = end + 1;
        if (part.empty() || part == ".") continue;
        if (!last.empty()) {  // the name before this one must be a real folder
            const Listing* listing = cache_.Known(folder);
            const DirEntry* step = listing ? listing->FindHost(last) : nullptr;
            if (!step || step->kind != EntryKind::Directory) return false;
            parents.push_back(folder.size());
            if (folder.back() != '/') folder += '/';
            folder.append(last);
            last = {};
        }
        if (part == "..") {
            if (parents.empty()) return false;  // above the drive's folder, and maybe back
            folder.resize(parents.back());
            parents.pop_back();
            continue;
        }
        last = part;
    }
    if (last.empty()) return StatIn(folder, std::string(), info);  // the link leads to a folder on the way
    const Listing* listing = cache_.Known(folder);
    const DirEntry* found = listing ? listing->FindHost(last) : nullptr;
    if (!found || found->kind == EntryKind::Link) return false;
    return StatIn(folder, std::string(last), info);
}

// The status of name in folder (of folder itself when name is empty), from
// the folder opened once for all the links that lead into it.
bool LinkFollower::StatIn(const std::string& folder, const std::string& name, struct stat& info) {
    if (folder_ < 0 || name.empty()) return stat(name.empty() ? folder.c_str() : JoinHost(folder, name).c_str(), &info) == 0;
    if (target_ < 0 || folder != targetFolder_) {
        if (target_ >= 0) close(target_);
        target_ = OpenFolder(folder);
        targetFolder_ = folder;
    }
    return target_ >= 0 && fstatat(target_, name.c_str(), &info, 0) == 0;
}

}  // namespace platform::dos
