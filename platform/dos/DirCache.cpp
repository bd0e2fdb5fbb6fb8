#include "dos/DirCache.h"

#include "dos/DosName.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <unordered_map>
#include <utility>

#include <dirent.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::dos {
namespace {

// File systems stamp changes with a coarse clock; a listing read within this
// margin of the folder's last change might miss a change stamped the same.
constexpr long kRacyMarginNs = 50L * 1000 * 1000;

// Everything that changes which names a folder holds, or the folder itself.
constexpr uint32_t kWatchMask = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF |
                                IN_MOVE_SELF | IN_ONLYDIR;
constexpr uint32_t kGoneMask = IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT;

bool SameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool ReadLateEnough(const timespec& modified) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    long long diff = (now.tv_sec - modified.tv_sec) * 1000000000LL + (now.tv_nsec - modified.tv_nsec);
    return diff >= kRacyMarginNs;
}

EntryKind KindOfMode(mode_t mode) {
    if (S_ISREG(mode)) return EntryKind::File;
    if (S_ISDIR(mode)) return EntryKind::Directory;
    return EntryKind::Other;
}

EntryKind KindOf(const std::string& dir, const dirent* item, const std::string& driveRoot, bool& link) {
    link = item->d_type == DT_LNK;
    if (item->d_type == DT_REG) return EntryKind::File;
    if (item->d_type == DT_DIR) return EntryKind::Directory;
    std::string path = JoinHost(dir, item->d_name);
    struct stat info;
    if (item->d_type == DT_UNKNOWN) {
        if (lstat(path.c_str(), &info) != 0) return EntryKind::Other;
        link = S_ISLNK(info.st_mode);
        if (!link) return KindOfMode(info.st_mode);
    }
    if (!link) return EntryKind::Other;
    if (!InsideDrive(path, driveRoot)) return EntryKind::Outside;
    return stat(path.c_str(), &info) == 0 ? KindOfMode(info.st_mode) : EntryKind::Other;
}

// Puts the entries in the order of one of their names. Sorting indexes and
// moving each entry once keeps big folders cheap; the names are compared as
// views, which compile to a plain memcmp.
void SortBy(std::vector<DirEntry>& entries, std::string DirEntry::*name) {
    std::vector<size_t> order(entries.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return std::string_view(entries[a].*name) < std::string_view(entries[b].*name);
    });
    std::vector<DirEntry> sorted;
    sorted.reserve(entries.size());
    for (size_t index : order) sorted.push_back(std::move(entries[index]));
    entries.swap(sorted);
}

// Gives entry i its 8.3 name and indexes it, unless another entry has it.
bool Claim(Listing& listing, size_t i, std::string& name) {
    if (listing.byDos.count(name)) return false;
    DirEntry& entry = listing.entries[i];
    entry.dos = std::move(name);
    listing.byDos.emplace(entry.dos, i);  // a view of the entry's own name
    return true;
}

// Own names first, in the sorted order of the host names (so of two names
// differing only in case the byte-wise first, the upper-case one, keeps it),
// then aliases with the lowest free N, again in that order. The 8.3 index is
// built on the way: it is also the set of names already taken.
void AssignNames(Listing& listing) {
    std::vector<DirEntry>& entries = listing.entries;
    SortBy(entries, &DirEntry::host);
    listing.byDos.reserve(entries.size());
    std::vector<size_t> needAlias;
    std::string upper;
    for (size_t i = 0; i < entries.size(); ++i)
        if (!ToDosName(entries[i].host, upper) || !Claim(listing, i, upper)) needAlias.push_back(i);
    // Numbers below a stem's counter are all taken already (names are only
    // ever added), so each search starts there: a folder of a thousand names
    // that share a stem costs one probe a name, not a thousand.
    std::unordered_map<std::string, int> nextNumber;  // by "STEM.EXT"
    std::string stem, ext, key;
    for (size_t i : needAlias) {
        AliasParts(entries[i].host, stem, ext);
        key.assign(stem).append(1, '.').append(ext);
        int& n = nextNumber.try_emplace(key, 1).first->second;
        for (;; ++n) {
            std::string alias = AliasName(stem, ext, n);
            if (Claim(listing, i, alias)) break;
        }
    }
}

ListStatus ReadListing(const std::string& hostDir, const std::string& driveRoot, Listing& listing) {
    DIR* dir = opendir(hostDir.c_str());
    if (!dir) return ListStatus::Unreadable;
    while (const dirent* item = readdir(dir)) {
        std::string_view name = item->d_name;
        if (name == "." || name == "..") continue;
        DirEntry entry{std::string(), std::string(name), EntryKind::Other, false};
        entry.kind = KindOf(hostDir, item, driveRoot, entry.link);
        listing.entries.push_back(std::move(entry));
    }
    closedir(dir);
    AssignNames(listing);
    listing.byHost.reserve(listing.entries.size());
    for (size_t i = 0; i < listing.entries.size(); ++i) listing.byHost.emplace(listing.entries[i].host, i);
    return ListStatus::Ok;
}

}  // namespace

const DirEntry* Listing::Find(const std::string& dosName) const {
    auto it = byDos.find(dosName);
    return it == byDos.end() ? nullptr : &entries[it->second];
}

const DirEntry* Listing::FindHost(std::string_view hostName) const {
    auto it = byHost.find(hostName);
    return it == byHost.end() ? nullptr : &entries[it->second];
}

void DirCache::Sync() {
    if (notify_ < 0) return;
    alignas(inotify_event) char buffer[8192];
    for (;;) {
        ssize_t length = read(notify_, buffer, sizeof(buffer));
        if (length <= 0) return;  // EAGAIN: nothing more has changed
        ++generation_;
        for (ssize_t offset = 0; offset < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
            offset += sizeof(inotify_event) + event->len;
            if (event->mask & IN_Q_OVERFLOW) {
                listings_.clear();  // events were lost: trust nothing
                continue;
            }
            auto it = watches_.find(event->wd);
            if (it == watches_.end()) continue;
            bool gone = (event->mask & kGoneMask) != 0;
            for (const std::string& dir : it->second) Forget(dir, gone);
            if (gone) watches_.erase(event->wd);
        }
    }
}

bool DirCache::Watch(const std::string& hostDir) {
    if (notify_ == -2) notify_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (notify_ < 0) return false;
    int watch = inotify_add_watch(notify_, hostDir.c_str(), kWatchMask);
    if (watch < 0) return false;  // e.g. out of watches: fall back to stat
    std::vector<std::string>& dirs = watches_[watch];
    if (std::find(dirs.begin(), dirs.end(), hostDir) == dirs.end()) dirs.push_back(hostDir);
    return true;
}

// A folder that moved or vanished takes the listings below it along: their
// paths no longer name what was listed.
void DirCache::Forget(const std::string& hostDir, bool withSubfolders) {
    listings_.erase(hostDir);
    if (!withSubfolders) return;
    std::string prefix = JoinHost(hostDir, "");
    for (auto it = listings_.begin(); it != listings_.end();)
        it = it->first.compare(0, prefix.size(), prefix) == 0 ? listings_.erase(it) : std::next(it);
}

void DirCache::Clear() {
    ++generation_;
    listings_.clear();
    watches_.clear();
    if (notify_ >= 0) close(notify_);
    notify_ = -2;
    keep_ = false;
}

const Listing* DirCache::Get(const std::string& hostDir, const std::string& driveRoot, ListStatus& status) {
    auto found = listings_.find(hostDir);
    if (found != listings_.end() && found->second->watched) {
        status = ListStatus::Ok;
        return found->second.get();
    }
    struct stat info;
    if (stat(hostDir.c_str(), &info) != 0) {
        status = ListStatus::Missing;
        return nullptr;
    }
    if (!S_ISDIR(info.st_mode)) {
        status = ListStatus::NotFolder;
        return nullptr;
    }
    auto& slot = listings_[hostDir];
    if (slot && slot->trusted && slot->device == info.st_dev && slot->inode == info.st_ino &&
        SameTime(slot->modified, info.st_mtim)) {
        status = ListStatus::Ok;
        return slot.get();
    }
    auto fresh = std::make_unique<Listing>();
    fresh->watched = keep_ || Watch(hostDir);  // before reading: no change slips between
    fresh->device = info.st_dev;
    fresh->inode = info.st_ino;
    fresh->modified = info.st_mtim;
    fresh->trusted = ReadLateEnough(info.st_mtim);
    status = ReadListing(hostDir, driveRoot, *fresh);
    if (slot) ++generation_;  // the listing it replaces may still be pointed at
    if (status != ListStatus::Ok) {
        listings_.erase(hostDir);
        return nullptr;
    }
    slot = std::move(fresh);
    return slot.get();
}

void DirCache::Invalidate(const std::string& hostDir) {
    std::string key = hostDir;
    while (key.size() > 1 && key.back() == '/') key.pop_back();
    if (listings_.erase(key)) ++generation_;
}

std::string JoinHost(const std::string& dir, const std::string& name) {
    return (!dir.empty() && dir.back() == '/') ? dir + name : dir + "/" + name;
}

bool InsideDrive(const std::string& hostPath, const std::string& driveRoot) {
    char* real = realpath(hostPath.c_str(), nullptr);
    if (!real) return false;
    std::string target = real;
    std::free(real);
    if (driveRoot == "/" || target == driveRoot) return true;
    return target.compare(0, driveRoot.size() + 1, driveRoot + "/") == 0;
}

}  // namespace platform::dos
