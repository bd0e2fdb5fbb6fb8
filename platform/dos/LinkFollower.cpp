#include "LinkFollower.h"

#include <algorithm>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

namespace platform::dos {
namespace {

// The folders one listing's links lead into, open at once; beyond, the
// links are followed by their own path.
constexpr size_t kMaxTargetFolders = 32;

EntryKind KindOfMode(mode_t mode) {
    if (S_ISREG(mode)) return EntryKind::File;
    if (S_ISDIR(mode)) return EntryKind::Directory;
    return EntryKind::Other;
}

LinkTarget TargetOf(const struct stat& info) { return {KindOfMode(info.st_mode), info.st_mode}; }

int OpenPath(const std::string& path) { return open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC); }

}  // namespace

LinkFollower::LinkFollower(DirCache& cache, const Listing& listing, const std::string& hostDir,
                           const std::string& driveRoot, bool manyEntries)
    : cache_(cache), listing_(listing), hostDir_(hostDir), driveRoot_(driveRoot), many_(manyEntries) {
    if (many_) folder_ = OpenPath(hostDir);
    if (driveRoot != "/") root_ = cache_.RootNumber(driveRoot);
}

LinkFollower::~LinkFollower() {
    if (folder_ >= 0) close(folder_);
    for (const OpenFolder& target : targets_)
        if (target.fd >= 0) close(target.fd);
}

bool LinkFollower::Stat(const DirEntry& entry, struct stat& info) {
    if (folder_ >= 0) return fstatat(folder_, entry.host.data(), &info, 0) == 0;
    return cache_.StatInView(JoinHost(hostDir_, entry.host), info);
}

LinkState& LinkFollower::StateOf(const DirEntry& entry) {
    if (listing_.links.empty()) listing_.links.resize(listing_.entries.size());
    return listing_.links[static_cast<size_t>(&entry - listing_.entries.data())];
}

std::string_view LinkFollower::Text(const LinkState& link) const {
    return link.textRead ? std::string_view(listing_.linkTexts.c_str() + link.textAt) : std::string_view();
}

std::string_view LinkFollower::Folder(const LinkState& link) const {
    if (link.inOwnFolder) return hostDir_;
    return std::string_view(listing_.linkTexts).substr(link.folderAt, link.folderSize);
}

const char* LinkFollower::Name(const LinkState& link) const { return listing_.linkTexts.c_str() + link.nameAt; }

// The text goes into the listing's link texts with its NUL, and after it the
// folder it leads into when that is not the text's own start: the folder
// and the name the text leads to. A text that ends in a folder of its own
// ("a/", "..", "/") leads to no name.
LinkState& LinkFollower::TextOf(const DirEntry& entry) {
    LinkState& link = StateOf(entry);
    if (link.textRead) return link;
    link.textRead = true;
    char text[4096];
    ssize_t length = folder_ >= 0 ? readlinkat(folder_, entry.host.data(), text, sizeof text)
                                  : readlink(JoinHost(hostDir_, entry.host).c_str(), text, sizeof text);
    if (length <= 0 || static_cast<size_t>(length) >= sizeof text) length = 0;
    std::string& texts = listing_.linkTexts;
    std::string_view view(text, static_cast<size_t>(length));
    link.textAt = static_cast<uint32_t>(texts.size());
    texts.append(view).push_back('\0');
    size_t slash = view.rfind('/');
    size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    std::string_view name = view.substr(nameStart);
    link.nameAt = link.textAt + static_cast<uint32_t>(nameStart);
    if (name.empty() || name == "." || name == "..") return link;
    if (slash == std::string_view::npos) {
        link.inOwnFolder = true;
        return link;
    }
    if (view[0] == '/') {
        link.folderAt = link.textAt;
        link.folderSize = static_cast<uint32_t>(slash == 0 ? 1 : slash);
        return link;
    }
    std::string joined = JoinHost(hostDir_, view.substr(0, slash));
    link.folderAt = static_cast<uint32_t>(texts.size());
    link.folderSize = static_cast<uint32_t>(joined.size());
    texts.append(joined).push_back('\0');
    return link;
}

// A link is followed by its own path the first time; when a listing follows
// it again, it is stated in its target's folder (its text read once), opened
// once for all the links that lead into it: one name to resolve, not the
// whole way of the text. It comes to the same: the folder's path is taken
// from the link's folder as the text is.
bool LinkFollower::StatTarget(const DirEntry& entry, struct stat& info) {
    LinkState& state = StateOf(entry);
    if (!many_ || !state.followed) {
        state.followed = true;
        return Stat(entry, info);
    }
    const LinkState& link = TextOf(entry);
    std::string_view folder = Folder(link);
    if (folder.empty()) return Stat(entry, info);
    return StatIn(folder, Name(link), info);
}

LinkTarget LinkFollower::Follow(const DirEntry& entry, bool withMode) {
    struct stat info;
    EntryKind listed;
    if (!withMode && KindByListings(entry, listed)) return {listed, 0};
    // Every target lies on the host root's drive: only whether it exists is
    // left to ask, and a dangling link leads nowhere, as out of any drive.
    if (driveRoot_ == "/") return StatTarget(entry, info) ? TargetOf(info) : LinkTarget{};
    LinkCheck& check = StateOf(entry).check;
    size_t root = root_;
    if (check.made && check.generation == cache_.Generation() && check.root == root) {
        if (!StatTarget(entry, info)) return {};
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

// The listings answer alone when every folder on the way is watched, so that
// none of them can have changed unseen, and the link leads to an entry that is
// no link. The first listing on the host's root follows its links by their
// path: the folders they lead into are read when it lists them again.
bool LinkFollower::KindByListings(const DirEntry& entry, EntryKind& kind) {
    if (!many_ || (driveRoot_ == "/" && !StateOf(entry).followed)) return false;
    std::string_view folder;
    Reached reached = Walk(entry, folder);
    if (!reached.entry || !reached.watched) return false;
    kind = reached.entry->kind;
    return true;
}

// True, with the target's status, when the link's text leads through real
// folders of the drive (each a listed entry that is no link) to an existing
// entry; false when the listings cannot tell.
bool LinkFollower::InsideByListings(const DirEntry& entry, struct stat& info) {
    std::string_view folder;
    Reached reached = Walk(entry, folder);
    if (reached.entry) return StatIn(folder, reached.entry->host.data(), info);
    return reached.folderItself && stat(std::string(folder).c_str(), &info) == 0;
}

LinkFollower::Reached LinkFollower::Walk(const DirEntry& entry, std::string_view& folderOut) {
    const LinkState& link = TextOf(entry);
    std::string_view text = Text(link), linkFolder = Folder(link);
    if (text.empty()) return {};
    // Into a folder an earlier link of this listing led into: its name alone is left to look at.
    if (!linkFolder.empty()) {
        for (const ReachedFolder& known : reached_) {
            if (known.text != linkFolder) continue;
            folderOut = known.folder;
            const DirEntry* found = known.listing->FindHost(Name(link));
            if (!found || found->kind == EntryKind::Link) return {};
            return {found, false, known.watched};
        }
    }
    std::string target = text[0] == '/' ? std::string(text) : JoinHost(hostDir_, text);
    const std::string& root = driveRoot_;
    if (target.compare(0, root.size(), root) != 0 ||
        (root != "/" && target.size() > root.size() && target[root.size()] != '/'))
        return {};  // named from outside the drive: it may still lead back in
    std::string folder = root;
    bool watched = true;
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
            if (!step || step->kind != EntryKind::Directory) return {};
            watched = watched && listing->watched;
            parents.push_back(folder.size());
            if (folder.back() != '/') folder += '/';
            folder.append(last);
            last = {};
        }
        if (part == "..") {
            if (parents.empty()) return {};  // above the drive's folder, and maybe back
            folder.resize(parents.back());
            parents.pop_back();
            continue;
        }
        last = part;
    }
    if (last.empty()) {  // the link leads to a folder on the way
        folderScratch_ = std::move(folder);
        folderOut = folderScratch_;
        return {nullptr, true, false};
    }
    const Listing* listing = cache_.Known(folder);
    if (!listing) return {};
    watched = watched && listing->watched;
    const std::string* kept = &folderScratch_;
    if (!linkFolder.empty() && reached_.size() < kMaxTargetFolders) {
        reached_.push_back(ReachedFolder{std::string(linkFolder), std::move(folder), listing, watched});
        kept = &reached_.back().folder;
    } else {
        folderScratch_ = std::move(folder);
    }
    folderOut = *kept;
    const DirEntry* found = listing->FindHost(last);
    if (!found || found->kind == EntryKind::Link) return {};
    return {found, false, watched};
}

// The status of name in folder, from the folder opened once for all the
// links that lead into it.
bool LinkFollower::StatIn(std::string_view folder, const char* name, struct stat& info) {
    auto byPath = [&]() { return stat(JoinHost(std::string(folder), name).c_str(), &info) == 0; };
    if (!many_) return byPath();
    auto open = std::find_if(targets_.begin(), targets_.end(), [&](const OpenFolder& f) { return f.path == folder; });
    if (open == targets_.end()) {
        if (targets_.size() >= kMaxTargetFolders) return byPath();
        targets_.push_back(OpenFolder{std::string(folder), OpenPath(std::string(folder))});
        open = targets_.end() - 1;
    }
    return open->fd >= 0 && fstatat(open->fd, name, &info, 0) == 0;
}

}  // namespace platform::dos
