#include "DirCache.h"

#include "dos/AliasStore.h"
#include "DosName.h"
#include "ListingSnapshot.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::dos {
namespace {

// File systems stamp changes with a coarse clock; a listing read within this
// margin of the folder's last change might miss a change stamped the same.
constexpr long kRacyMarginNs = 50L * 1000 * 1000;

// A folder of fewer entries, all under their own names, is read again
// nearly as cheaply as its snapshot would be (one system call more, and
// naming that costs about what checking a snapshot does), where making the
// snapshot costs a first run a file: none is made for it.
constexpr size_t kSnapshotMinEntries = 64;

// Everything that changes which names a folder holds, or the folder itself.
constexpr uint32_t kWatchMask = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF |
                                IN_MOVE_SELF | IN_ONLYDIR;
constexpr uint32_t kGoneMask = IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT;

// An inotify event with the longest name it can carry.
constexpr size_t kLongestEvent = sizeof(inotify_event) + NAME_MAX + 1;

// The statuses a view keeps: one call looks at a few files.
constexpr size_t kViewStatuses = 8;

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

// From the folder read alone: a link is followed only when it is used.
EntryKind KindOf(int dirFd, const char* name, unsigned char type) {
    if (type == DT_REG) return EntryKind::File;
    if (type == DT_DIR) return EntryKind::Directory;
    if (type == DT_LNK) return EntryKind::Link;
    struct stat info;
    if (type != DT_UNKNOWN || fstatat(dirFd, name, &info, AT_SYMLINK_NOFOLLOW) != 0) return EntryKind::Other;
    return S_ISLNK(info.st_mode) ? EntryKind::Link : KindOfMode(info.st_mode);
}

// Gives entry i its 8.3 name and indexes it, unless another entry has it or
// it is kept for a stored entry the listing lacks.
bool Claim(Listing& listing, size_t i, std::string_view name, const std::unordered_set<std::string>& reserved) {
    if (!reserved.empty() && reserved.count(std::string(name))) return false;
    DirEntry& entry = listing.entries[i];
    entry.dos.Assign(name);
    if (listing.byDos.Insert(i, [&listing](size_t at) { return listing.DosOf(at); })) return true;
    entry.dos.Clear();  // another entry has it
    return false;
}

// A stored alias is used only as the DOS view would write it.
bool UsableAlias(std::string_view alias) { return IsDosName(alias); }

bool IsOwnName(const DirEntry& entry) {
    char upper[kDosNameMax];
    size_t length = ToDosName(entry.host, upper);
    return length != 0 && std::string_view(upper, length) == entry.dos.View();
}

// The smallest number with as many digits as n, and how many digits.
int FirstOfDigits(int n, int& digits) {
    int first = 1;
    for (digits = 1; first <= n / 10; ++digits) first *= 10;
    return first;
}

// An alias's stem and extension as one number: six bits a character, each
// part in slots of its own, so that the counters below are kept without a
// string made or hashed per probe.
uint64_t AliasKey(const std::string& stem, const std::string& ext) {
    // 1 to 63 for each character an alias holds; 0 pads.
    static const auto kCodes = [] {
        std::array<unsigned char, 256> codes{};
        unsigned char next = 1;
        for (int c = 0; c < 256; ++c)
            if (IsDosNameChar(static_cast<char>(c)) && (c < 'a' || c > 'z')) codes[c] = next++;
        return codes;
    }();
    uint64_t key = 0;
    for (size_t i = 0; i < 6; ++i) key = key << 6 | (i < stem.size() ? kCodes[static_cast<unsigned char>(stem[i])] : 0);
    for (size_t i = 0; i < 3; ++i) key = key << 6 | (i < ext.size() ? kCodes[static_cast<unsigned char>(ext[i])] : 0);
    return key;
}

// The key of the form an alias of so many digits takes, from its stem and
// extension's key: the digits on top, the stem cut to the characters left
// beside "~" and the digits, each probe without going through the names.
uint64_t FormKey(uint64_t key, int digits) {
    size_t kept = std::min<size_t>(6, size_t{7} - static_cast<size_t>(std::min(digits, 7)));
    uint64_t stemBits = ((uint64_t{1} << (6 * kept)) - 1) << (18 + 6 * (6 - kept));
    return static_cast<uint64_t>(digits) << 54 | (key & (stemBits | 0x3FFFF));
}

// Names every entry of a listing. Stored aliases come first: an alias never
// moves while its entry exists, and one stored for a name the listing lacks
// stays taken. Then own names, in the sorted order of the host names (so of
// two names differing only in case the byte-wise first, the upper-case one,
// keeps it), then new aliases with the lowest free N, again in that order.
// Only the entries left without a stored alias are sorted: in a folder named
// before, mostly none. The 8.3 index is built on the way: it is also the set
// of names already taken. True when what is stored must change: a new alias
// was given, a stored one was unusable, or a stored name is not listed.
bool AssignNames(Listing& listing, const StoredAliases& stored, std::unordered_set<std::string>& reserved) {
    std::vector<DirEntry>& entries = listing.entries;
    auto dosOf = [&listing](size_t at) { return listing.DosOf(at); };
    listing.byDos.Clear();
    listing.byDos.Reserve(entries.size());
    reserved.clear();
    for (DirEntry& entry : entries) entry.dos.Clear();
    bool changed = false;
    for (const auto& [host, alias] : stored.aliases) {
        size_t at = listing.byHost.Find(host, [&listing](size_t i) { return listing.HostOf(i); });
        if (at == NameIndex::npos) {
            changed = true;
            if (UsableAlias(alias) && listing.byDos.Find(alias, dosOf) == NameIndex::npos)
                reserved.insert(std::string(alias));
        } else if (!entries[at].dos.empty() || !UsableAlias(alias) || !Claim(listing, at, alias, reserved)) {
            changed = true;  // a second alias for one entry, or one alias twice
        }
    }
    std::vector<size_t> unnamed, needAlias;
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].dos.empty()) unnamed.push_back(i);
    // A folder read from the host is listed in this order already.
    auto byHost = [&](size_t a, size_t b) { return entries[a].host < entries[b].host; };
    if (!std::is_sorted(unnamed.begin(), unnamed.end(), byHost)) std::sort(unnamed.begin(), unnamed.end(), byHost);
    char own[kDosNameMax];
    for (size_t i : unnamed) {
        size_t length = ToDosName(entries[i].host, own);
        if (length == 0 || !Claim(listing, i, std::string_view(own, length), reserved)) needAlias.push_back(i);
    }
    changed = changed || !needAlias.empty();
    // Numbers below a stem's counter are all taken already (names are only
    // ever added), so each search starts there: a folder of a thousand names
    // that share a stem costs one probe a name, not a thousand.
    std::unordered_map<uint64_t, int> nextNumber;  // by stem and extension
    // The same for each form of alias (the stem as cut for so many digits,
    // and the extension): stems sharing their first letters share forms
    // once their numbers grow ("NOTOSA~1" and "NOTOSE~1" both go on as
    // "NOTOS~10"), and each stem starts past the numbers the others took
    // instead of trying each of them.
    std::unordered_map<uint64_t, int> formFloor;
    nextNumber.reserve(needAlias.size());
    formFloor.reserve(needAlias.size());
    std::string stem, ext;
    for (size_t i : needAlias) {
        AliasParts(entries[i].host, stem, ext);
        const uint64_t key = AliasKey(stem, ext);
        int& n = nextNumber.try_emplace(key, 1).first->second;
        for (;; ++n) {
            int digits = 0;
            int first = FirstOfDigits(n, digits);
            int& floor = formFloor.try_emplace(FormKey(key, digits), first).first->second;
            if (n < floor) {
                n = floor - 1;  // the loop's step takes it to the floor
                continue;
            }
            bool claimed = Claim(listing, i, AliasName(stem, ext, n), reserved);
            if (n == floor) ++floor;  // taken now, or before
            if (claimed) break;
        }
    }
    return changed;
}

// Whether a host entry is gone, as far as the host can tell: only then is
// its stored alias given up.
bool Gone(const std::string& hostDir, std::string_view name) {
    struct stat info;
    return lstat(JoinHost(hostDir, name).c_str(), &info) != 0 && errno == ENOENT;
}

// Names the listing's entries from the stored aliases, and stores what
// changed. The store is read again under its lock before anything is
// written, so of two processes naming the same new entries the second takes
// the first one's names; the lock is taken only when something changed.
// When aliases are stored and a stamp is given, the listing is kept in the
// same file; true when it was.
// aliasBytes, when given, is the alias file as just read.
bool NameEntries(Listing& listing, const std::string& hostDir, const std::string& storeFolder,
                 const SnapshotStamp* stamp, std::string* aliasBytes) {
    StoredAliases stored;
    std::unordered_set<std::string> reserved;
    if (aliasBytes) {
        stored.bytes = std::move(*aliasBytes);
        AliasesOf(storeFolder, hostDir, stored);
    } else {
        LoadAliases(storeFolder, hostDir, stored);
    }
    bool changed = AssignNames(listing, stored, reserved);
    listing.ownNamesOnly = stored.aliases.empty() && !changed &&
                           std::all_of(listing.entries.begin(), listing.entries.end(), IsOwnName);
    if (!changed) return false;
    AliasStoreLock lock(storeFolder);
    if (!lock.Held()) return false;  // named for this process alone
    StoredAliases locked;
    LoadAliases(storeFolder, hostDir, locked);
    // As read before the lock (a folder's first naming above all): the
    // names given stand, unless a stored name turns out gone.
    bool unchanged = locked.aliases == stored.aliases;
    // The pairs view the names where they lie: in the store's bytes, or in
    // the listing.
    AliasPairs before(locked.aliases.begin(), locked.aliases.end());
    // Names the listing lacks: gone, or made after the folder was read.
    AliasPairs absent;
    auto& aliases = locked.aliases;
    size_t storedCount = aliases.size();
    aliases.erase(std::remove_if(aliases.begin(), aliases.end(),
                                 [&](const auto& pair) {
                                     if (listing.FindHost(pair.first)) return false;
                                     if (Gone(hostDir, pair.first)) return true;
                                     absent.emplace_back(pair.first, pair.second);
                                     return false;
                                 }),
                  aliases.end());
    if (!unchanged || aliases.size() != storedCount) AssignNames(listing, locked, reserved);
    AliasPairs wanted;
    wanted.reserve(listing.entries.size());
    for (const DirEntry& entry : listing.entries)
        if (!IsOwnName(entry)) wanted.emplace_back(entry.host, entry.dos.View());
    for (const auto& pair : absent)
        if (reserved.erase(std::string(pair.second))) wanted.push_back(pair);
    // Both are mostly in order already: the store is written sorted, and
    // the entries are in the order of their host names.
    for (auto* pairs : {&before, &wanted})
        if (!std::is_sorted(pairs->begin(), pairs->end())) std::sort(pairs->begin(), pairs->end());
    if (wanted == before) return false;
    std::string body = stamp && !wanted.empty() ? StoredListingBody(*stamp, listing, wanted) : std::string();
    return SaveAliases(storeFolder, hostDir, wanted, body) && !body.empty();
}

// The entries of the open folder fd, read straight from the kernel in large
// batches: no stream around it, so listing a folder costs its open, the
// reads and the close. The names go into one block, and the entries are made
// once all are read.
bool ReadEntries(int fd, Listing& listing) {
    struct Read {
        uint32_t offset, length;
        EntryKind kind;
        ino_t inode;
    };
    std::vector<Read> read;
    std::string& names = listing.names;
    alignas(8) static char buffer[32768];
    for (;;) {
        ssize_t length = getdents64(fd, buffer, sizeof buffer);
        if (length < 0 && errno == EINTR) continue;
        if (length < 0) return false;
        if (length == 0) break;
        for (ssize_t offset = 0; offset < length;) {
            const auto* item = reinterpret_cast<const dirent64*>(buffer + offset);
            offset += item->d_reclen;
            std::string_view name = item->d_name;
            if (name == "." || name == "..") continue;
            read.push_back(Read{static_cast<uint32_t>(names.size()), static_cast<uint32_t>(name.size()),
                                KindOf(fd, item->d_name, item->d_type), static_cast<ino_t>(item->d_ino)});
            names.append(name.data(), name.size() + 1);  // with its NUL
        }
    }
    auto nameOf = [&names](const Read& r) { return std::string_view(names.data() + r.offset, r.length); };
    // In the byte order of the host names, as a snapshot keeps them and as
    // naming and storing want them: sorted once here.
    std::sort(read.begin(), read.end(), [&](const Read& a, const Read& b) { return nameOf(a) < nameOf(b); });
    listing.entries.reserve(read.size());
    for (const Read& r : read) listing.entries.push_back(DirEntry{nameOf(r), DosName(), r.kind});
    // Each link's inode tells it from a new link of the same name the next time the folder is read.
    for (size_t i = 0; i < read.size(); ++i) {
        if (read[i].kind != EntryKind::Link) continue;
        if (listing.links.empty()) listing.links.resize(read.size());
        listing.links[i].inode = read[i].inode;
    }
    return true;
}

// Reads and names the folder's entries; with a stamp, kept is set when the
// listing was kept with the aliases stored.
ListStatus ReadListing(int fd, const std::string& hostDir, const std::string& storeFolder, Listing& listing,
                       const SnapshotStamp* stamp, std::string* aliasBytes, bool& kept) {
    if (!ReadEntries(fd, listing)) return ListStatus::Unreadable;
    listing.byHost.Reserve(listing.entries.size());
    for (size_t i = 0; i < listing.entries.size(); ++i)
        listing.byHost.Insert(i, [&listing](size_t at) { return listing.HostOf(at); });
    kept = NameEntries(listing, hostDir, storeFolder, stamp, aliasBytes);
    return ListStatus::Ok;
}

// The cache's key for a folder: its path without a final "/".
std::string TrimmedFolder(const std::string& hostDir) {
    std::string key = hostDir;
    while (key.size() > 1 && key.back() == '/') key.pop_back();
    return key;
}

// Indexes every entry again by both its names.
void IndexEntries(Listing& listing) {
    listing.byHost.Clear();
    listing.byDos.Clear();
    listing.byHost.Reserve(listing.entries.size());
    listing.byDos.Reserve(listing.entries.size());
    for (size_t i = 0; i < listing.entries.size(); ++i) {
        listing.byHost.Insert(i, [&listing](size_t at) { return listing.HostOf(at); });
        listing.byDos.Insert(i, [&listing](size_t at) { return listing.DosOf(at); });
    }
}

// The names block holding exactly the entries' host names again, each
// entry viewing its own.
void RepackNames(Listing& listing, std::string_view extra = {}) {
    std::string names;
    size_t total = extra.size() + 1;
    for (const DirEntry& entry : listing.entries) total += entry.host.size() + 1;
    names.reserve(total);
    std::vector<size_t> at;
    at.reserve(listing.entries.size());
    for (const DirEntry& entry : listing.entries) {
        at.push_back(names.size());
        names.append(entry.host).append(1, '\0');
    }
    names.append(extra).append(1, '\0');
    listing.names.swap(names);
    for (size_t i = 0; i < listing.entries.size(); ++i)
        listing.entries[i].host = std::string_view(listing.names.data() + at[i], listing.entries[i].host.size());
}

// A new entry at the end, its host name added to the block.
void AddEntry(Listing& listing, std::string_view host, std::string_view dos, EntryKind kind) {
    RepackNames(listing, host);
    DirEntry entry{std::string_view(listing.names.data() + listing.names.size() - host.size() - 1, host.size()),
                   DosName(), kind};
    entry.dos.Assign(dos);
    listing.entries.push_back(entry);
    size_t i = listing.entries.size() - 1;
    listing.byHost.Insert(i, [&listing](size_t at) { return listing.HostOf(at); });
    listing.byDos.Insert(i, [&listing](size_t at) { return listing.DosOf(at); });
    if (!listing.links.empty()) listing.links.emplace_back();
    listing.lastFound = 0;
}

void RemoveEntry(Listing& listing, size_t i) {
    listing.entries.erase(listing.entries.begin() + static_cast<long>(i));
    if (i < listing.links.size()) listing.links.erase(listing.links.begin() + static_cast<long>(i));
    IndexEntries(listing);
    listing.lastFound = 0;
}

// Why a folder cannot be opened for listing.
ListStatus WhyNotOpened(const std::string& hostDir) {
    struct stat info;
    if (stat(hostDir.c_str(), &info) != 0) return ListStatus::Missing;
    return S_ISDIR(info.st_mode) ? ListStatus::Unreadable : ListStatus::NotFolder;
}

}  // namespace

const DirEntry* Listing::Find(std::string_view dosName) const {
    size_t at = lastFound < entries.size() && entries[lastFound].dos.View() == dosName
                    ? lastFound
                    : byDos.Find(dosName, [this](size_t i) { return DosOf(i); });
    if (at == NameIndex::npos) return nullptr;
    lastFound = at;
    return &entries[at];
}

const DirEntry* Listing::FindHost(std::string_view hostName) const {
    size_t at = NameIndex::npos;
    if (lastFound + 1 < entries.size() && entries[lastFound + 1].host == hostName)
        at = lastFound + 1;
    else if (lastFound < entries.size() && entries[lastFound].host == hostName)
        at = lastFound;
    else
        at = byHost.Find(hostName, [this](size_t i) { return HostOf(i); });
    if (at == NameIndex::npos) return nullptr;
    lastFound = at;
    return &entries[at];
}

void DirCache::Sync() {
    if (views_ > 0) {
        if (viewSynced_) return;
        viewSynced_ = true;
    }
    if (notify_ < 0) return;
    alignas(inotify_event) char buffer[8192];
    for (;;) {
        ssize_t length = read(notify_, buffer, sizeof(buffer));
        if (length <= 0) return;  // EAGAIN: nothing more has changed
        for (ssize_t offset = 0; offset < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
            offset += sizeof(inotify_event) + event->len;
            if (event->mask & IN_Q_OVERFLOW) {
                listings_.clear();  // events were lost: trust nothing
                expected_.clear();
                keptLinks_.clear();
                ++generation_;
                continue;
            }
            auto it = watches_.find(event->wd);
            if (it == watches_.end()) continue;
            bool gone = (event->mask & kGoneMask) != 0;
            std::string_view name = event->len ? std::string_view(event->name) : std::string_view();
            for (const std::string& dir : it->second) {
                if (gone || !TakeExpected(dir, name, event->mask)) Forget(dir, gone);
                auto kept = keptLinks_.find(dir);
                if (kept != keptLinks_.end() && !name.empty()) kept->second.Drop(name);
            }
            if (gone) watches_.erase(event->wd);
        }
        // A read with room left for the longest event took every event
        // queued when it ran; one queued since is of a change made after
        // this look, for the next one to take.
        if (static_cast<size_t>(length) + kLongestEvent <= sizeof buffer) return;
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
// paths no longer name what was listed. A folder that stays passes its links'
// states on to its next listing.
void DirCache::Forget(const std::string& hostDir, bool withSubfolders) {
    ++generation_;
    auto listing = listings_.find(hostDir);
    if (listing != listings_.end()) {
        if (!withSubfolders && listing->second && !listing->second->links.empty()) {
            KeptLinks kept = KeptLinks::Of(*listing->second);
            if (!kept.links.empty()) keptLinks_[hostDir] = std::move(kept);
        }
        listings_.erase(listing);
    }
    expected_.erase(hostDir);
    if (!withSubfolders) return;
    keptLinks_.erase(hostDir);
    std::string prefix = JoinHost(hostDir, "");
    for (auto it = listings_.begin(); it != listings_.end();)
        it = it->first.compare(0, prefix.size(), prefix) == 0 ? listings_.erase(it) : std::next(it);
    for (auto it = expected_.begin(); it != expected_.end();)
        it = it->first.compare(0, prefix.size(), prefix) == 0 ? expected_.erase(it) : std::next(it);
    for (auto it = keptLinks_.begin(); it != keptLinks_.end();)
        it = it->first.compare(0, prefix.size(), prefix) == 0 ? keptLinks_.erase(it) : std::next(it);
}

bool DirCache::TakeExpected(const std::string& hostDir, std::string_view name, uint32_t mask) {
    auto it = expected_.find(hostDir);
    if (it == expected_.end() || it->second.empty()) return false;
    const Expected& next = it->second.front();
    uint32_t kinds = next.made ? (IN_CREATE | IN_MOVED_TO) : (IN_DELETE | IN_MOVED_FROM);
    if (!(mask & kinds) || next.name != name) return false;
    it->second.pop_front();
    if (it->second.empty()) expected_.erase(it);
    return true;
}

Listing* DirCache::InPlace(const std::string& hostDir) {
    auto it = listings_.find(hostDir);
    if (it == listings_.end() || !it->second) return nullptr;
    Listing& listing = *it->second;
    // Only where the host reports changes: a kept listing (no watch) or one
    // checked by the folder's time is simply read again.
    return listing.watched && !keep_ && listing.ownNamesOnly ? &listing : nullptr;
}

void DirCache::FileMade(const std::string& hostDir, std::string_view name) {
    std::string key = TrimmedFolder(hostDir);
    Listing* listing = InPlace(key);
    char upper[kDosNameMax];
    size_t length = ToDosName(name, upper);
    std::string_view dos(upper, length);
    auto dosOf = [listing](size_t at) { return listing->DosOf(at); };
    if (!listing || length == 0 || listing->FindHost(name) || listing->byDos.Find(dos, dosOf) != NameIndex::npos) {
        Invalidate(key);
        return;
    }
    AddEntry(*listing, name, dos, EntryKind::File);
    expected_[key].push_back(Expected{std::string(name), true});
    ++generation_;
    ++filesInPlace_;
    statuses_.clear();
}

void DirCache::FileRemoved(const std::string& hostDir, std::string_view name) {
    std::string key = TrimmedFolder(hostDir);
    Listing* listing = InPlace(key);
    const DirEntry* entry = listing ? listing->FindHost(name) : nullptr;
    if (!entry) {
        Invalidate(key);
        return;
    }
    bool file = entry->kind == EntryKind::File;
    RemoveEntry(*listing, static_cast<size_t>(entry - listing->entries.data()));
    expected_[key].push_back(Expected{std::string(name), false});
    ++generation_;
    if (file) ++filesInPlace_;
    statuses_.clear();
}

void DirCache::Clear() {
    ++generation_;
    statuses_.clear();
    listings_.clear();
    expected_.clear();
    keptLinks_.clear();
    watches_.clear();
    if (notify_ >= 0) close(notify_);
    notify_ = -2;
    keep_ = false;
    storeFolder_.clear();
}

const Listing* DirCache::Get(const std::string& hostDir, ListStatus& status) {
    auto found = listings_.find(hostDir);
    if (found != listings_.end() && found->second->watched) {
        status = ListStatus::Ok;
        return found->second.get();
    }
    auto& slot = listings_[hostDir];
    struct stat info;
    // An unwatched listing is checked against the folder's identity first.
    if (slot && stat(hostDir.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && slot->trusted &&
        slot->device == info.st_dev && slot->inode == info.st_ino && SameTime(slot->modified, info.st_mtim)) {
        status = ListStatus::Ok;
        return slot.get();
    }
    auto fresh = std::make_unique<Listing>();
    fresh->watched = keep_ || Watch(hostDir);  // before reading: no change slips between
    auto keptLinks = keptLinks_.extract(hostDir);
    if (storeFolder_.empty()) storeFolder_ = AliasStoreFolder();
    // The folder's stamp is taken before it is read: a change after it leaves
    // the stamp behind, and the snapshot made from the reading stale.
    bool stamped = stat(hostDir.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    if (stamped) {
        fresh->device = info.st_dev;
        fresh->inode = info.st_ino;
        fresh->modified = info.st_mtim;
        fresh->trusted = ReadLateEnough(info.st_mtim);
    }
    // A folder changed within the margin has no snapshot to take: one is
    // made only of a folder read late enough after its last change.
    // Kept as a snapshot beside the alias file, or in the alias file. The
    // snapshot first: it is looked for with one call when there is none, and
    // the stores of earlier versions (an alias file of aliases alone, and a
    // snapshot) cost no more than they did.
    SnapshotStamp snapshotStamp;
    std::string aliasBytes;  // the alias file as read there, for the naming
    bool aliasesRead = stamped && fresh->trusted;
    if (aliasesRead && (LoadSnapshot(storeFolder_, hostDir, info, *fresh) ||
                        LoadStoredListing(storeFolder_, hostDir, info, *fresh, snapshotStamp, &aliasBytes))) {
        status = ListStatus::Ok;
        // Its aliases are the alias file's, which may not be on the disk yet.
        AliasesInUse(storeFolder_, hostDir);
    } else {
        // O_DIRECTORY: anything else (a FIFO above all) fails without being opened.
        int fd = open(hostDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // Kept for the next process when read late enough after the last
        // change; not the store's own folder, which every snapshot changes.
        bool keep = fd >= 0 && stamped && fresh->trusted && hostDir != storeFolder_ && SnapshotsHold(fd);
        const SnapshotStamp folderStamp = stamped ? FolderStamp(info) : SnapshotStamp();
        bool kept = false;
        status = fd < 0 ? WhyNotOpened(hostDir)
                        : ReadListing(fd, hostDir, storeFolder_, *fresh, keep ? &folderStamp : nullptr,
                                      aliasesRead ? &aliasBytes : nullptr, kept);
        if (status == ListStatus::Ok && keptLinks) keptLinks.mapped().GiveTo(*fresh);
        if (status == ListStatus::Ok && keep && !kept && !(fresh->ownNamesOnly && fresh->entries.size() < kSnapshotMinEntries))
            SaveSnapshot(storeFolder_, hostDir, StampOf(storeFolder_, hostDir, info), *fresh);
        if (fd >= 0) close(fd);
    }
    if (slot) ++generation_;  // the listing it replaces may still be pointed at
    if (status != ListStatus::Ok) {
        listings_.erase(hostDir);
        return nullptr;
    }
    slot = std::move(fresh);
    return slot.get();
}

size_t DirCache::RootNumber(const std::string& driveRoot) {
    for (size_t i = 0; i < roots_.size(); ++i)
        if (roots_[i] == driveRoot) return i;
    roots_.push_back(driveRoot);
    return roots_.size() - 1;
}

const Listing* DirCache::Known(const std::string& hostDir) {
    auto found = listings_.find(hostDir);
    if (found != listings_.end()) return found->second && found->second->watched ? found->second.get() : nullptr;
    ListStatus status;
    return Get(hostDir, status);
}

const Listing* DirCache::Watched(const std::string& hostDir) const {
    auto found = listings_.find(hostDir);
    return found != listings_.end() && found->second && found->second->watched ? found->second.get() : nullptr;
}

void DirCache::Invalidate(const std::string& hostDir) {
    statuses_.clear();
    std::string key = TrimmedFolder(hostDir);
    expected_.erase(key);
    keptLinks_.erase(key);
    if (listings_.erase(key)) ++generation_;
}

void DirCache::CloseView() {
    if (--views_ > 0) return;
    viewSynced_ = false;
    statuses_.clear();
}

bool DirCache::StatInView(const std::string& path, struct stat& info) {
    if (views_ == 0) return stat(path.c_str(), &info) == 0;
    for (const Status& taken : statuses_) {
        if (taken.path != path) continue;
        info = taken.info;
        return taken.found;
    }
    bool found = stat(path.c_str(), &info) == 0;
    // A call looks at a few files: a longer list is not searched.
    if (statuses_.size() < kViewStatuses) statuses_.push_back(Status{path, found, info});
    return found;
}

std::string JoinHost(const std::string& dir, std::string_view name) {
    std::string path;
    path.reserve(dir.size() + 1 + name.size());
    path.append(dir);
    if (path.empty() || path.back() != '/') path += '/';
    return path.append(name);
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
