#include "ListingSnapshot.h"

#include "dos/AliasStore.h"
#include "DosName.h"
#include "StoreFile.h"
#include "files/GuardedOpen.h"
#include "files/GuardedRead.h"
#include "files/TempNames.h"

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <cstring>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace platform::dos {
namespace {

// "GVLIST01", the folder's path, the stamp, the number of entries and a
// checksum of what follows, then each entry: its kind ('F', 'D', 'O', 'L'),
// its 8.3 name and its host name, each name ended by a NUL. Numbers are this
// machine's own: the file never leaves it.
constexpr std::string_view kMagic = "GVLIST01";
constexpr size_t kMaxBytes = 8 * 1024 * 1024;

struct KindCode {
    EntryKind kind;
    char code;
};
constexpr KindCode kKinds[] = {
    {EntryKind::File, 'F'}, {EntryKind::Directory, 'D'}, {EntryKind::Other, 'O'}, {EntryKind::Link, 'L'}};

// Beside the alias file, "L" in place of its first digit: never an alias
// file's name, and a valid 8.3 name too.
std::string SnapshotFile(const std::string& storeFolder, const std::string& hostDir) {
    std::string file = AliasFile(storeFolder, hostDir);
    file[storeFolder.size() + 1] = 'L';
    return file;
}

// The NUL-ended string at pos; false when there is none.
bool NextString(const char* bytes, size_t size, size_t& pos, std::string_view& text) {
    const void* end = pos < size ? std::memchr(bytes + pos, '\0', size - pos) : nullptr;
    if (!end) return false;
    text = std::string_view(bytes + pos, static_cast<const char*>(end) - (bytes + pos));
    pos += text.size() + 1;
    return true;
}

bool UsableHostName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

// What an entry's code says: its kind, whether it is named by a stored
// alias, and whether it is a listed entry at all.
struct Code {
    EntryKind kind = EntryKind::File;
    bool alias = false;
    bool listed = true;
};

// The code's meaning; false for a code the form does not hold (the alias
// codes only in an alias file's listing).
bool Decode(char code, bool withAliases, Code& decoded) {
    if (withAliases && code == 'A') {
        decoded = Code{EntryKind::File, true, false};
        return true;
    }
    bool lower = withAliases && code >= 'a' && code <= 'z';
    char upper = lower ? static_cast<char>(code - 'a' + 'A') : code;
    const KindCode* kind = std::find_if(std::begin(kKinds), std::end(kKinds), [upper](const KindCode& k) { return k.code == upper; });
    if (kind == std::end(kKinds)) return false;
    decoded = Code{kind->kind, lower, true};
    return true;
}

// Walks the count entries from pos to the end of bytes, handing each to
// take(code, dos, host); false at the first flaw, or when bytes go on.
template <typename Take>
bool WalkEntries(std::string_view bytes, size_t pos, uint64_t count, bool withAliases, Take take) {
    if (count > bytes.size() / 4) return false;  // every entry takes four bytes at least
    for (uint64_t i = 0; i < count; ++i) {
        Code code;
        std::string_view dos, host;
        if (pos >= bytes.size() || !Decode(bytes[pos++], withAliases, code) ||
            !NextString(bytes.data(), bytes.size(), pos, dos) || !IsDosName(dos) ||
            !NextString(bytes.data(), bytes.size(), pos, host) || !UsableHostName(host))
            return false;
        take(code, dos, host);
    }
    return pos == bytes.size();
}

// Reads the entries that follow the header, at pos, from the listing's
// names; false at the first flaw.
bool ReadEntries(Listing& listing, size_t pos, uint64_t count, bool withAliases) {
    listing.entries.reserve(static_cast<size_t>(std::min<uint64_t>(count, listing.names.size() / 4)));
    bool read = WalkEntries(listing.names, pos, count, withAliases,
                            [&listing](const Code& code, std::string_view dos, std::string_view host) {
                                if (!code.listed) return;
                                listing.entries.push_back(DirEntry{host, DosName(), code.kind});
                                listing.entries.back().dos.Assign(dos);
                            });
    if (!read) return false;
    listing.byHost.Reserve(listing.entries.size());
    listing.byDos.Reserve(listing.entries.size());
    for (size_t i = 0; i < listing.entries.size(); ++i)
        if (!listing.byHost.Insert(i, [&listing](size_t at) { return listing.HostOf(at); }) ||
            !listing.byDos.Insert(i, [&listing](size_t at) { return listing.DosOf(at); }))
            return false;  // a name twice
    return true;
}

// The stamp and count at the head of a body, and where the entries start.
bool ReadHead(std::string_view bytes, size_t& pos, SnapshotStamp& stamp, uint64_t& count) {
    if (bytes.size() - pos < sizeof stamp.fields + sizeof count) return false;
    std::memcpy(stamp.fields, bytes.data() + pos, sizeof stamp.fields);
    std::memcpy(&count, bytes.data() + pos + sizeof stamp.fields, sizeof count);
    pos += sizeof stamp.fields + sizeof count;
    return true;
}

// The entries in the order of their host names, as a tool most often asks
// for them and as a store's pairs are sorted.
std::vector<const DirEntry*> InHostOrder(const Listing& listing) {
    std::vector<const DirEntry*> order;
    order.reserve(listing.entries.size());
    for (const DirEntry& entry : listing.entries) order.push_back(&entry);
    auto byHost = [](const DirEntry* a, const DirEntry* b) { return a->host < b->host; };
    if (!std::is_sorted(order.begin(), order.end(), byHost)) std::sort(order.begin(), order.end(), byHost);
    return order;
}

// The kind's code; NUL for a kind no listing keeps.
char CodeOf(EntryKind kind) {
    for (const KindCode& k : kKinds)
        if (k.kind == kind) return k.code;
    return '\0';
}

// Whether an entry can be written as one that is read back.
bool Writable(char code, std::string_view dos, std::string_view host) {
    return code != '\0' && IsDosName(dos) && UsableHostName(host);
}

// Appends the entry when it can be read back; false, appending nothing, when not.
bool AppendChecked(std::string& bytes, char code, std::string_view dos, std::string_view host) {
    if (!Writable(code, dos, host)) return false;
    bytes.push_back(code);
    bytes.append(dos).push_back('\0');
    bytes.append(host).push_back('\0');
    return true;
}

void Empty(Listing& listing) {
    listing.names.clear();
    listing.entries.clear();
    listing.byHost.Clear();
    listing.byDos.Clear();
}


// The alias file's part of a snapshot's stamp. The alias file is replaced
// whole on every change: a new file, so a new inode.
void WithAliasFile(SnapshotStamp& stamp, const struct stat& aliases) {
    uint64_t* f = stamp.fields;
    f[6] = aliases.st_ino;
    f[7] = static_cast<uint64_t>(aliases.st_mtim.tv_sec);
    f[8] = static_cast<uint64_t>(aliases.st_mtim.tv_nsec);
    f[9] = static_cast<uint64_t>(aliases.st_size) + 1;
}

}  // namespace

bool SnapshotStamp::operator==(const SnapshotStamp& other) const {
    return std::memcmp(fields, other.fields, sizeof fields) == 0;
}

SnapshotStamp StampOf(const std::string& storeFolder, const std::string& hostDir, const struct stat& folder) {
    SnapshotStamp stamp = FolderStamp(folder);
    struct stat aliases;
    if (stat(AliasFile(storeFolder, hostDir).c_str(), &aliases) == 0) WithAliasFile(stamp, aliases);
    return stamp;
}

namespace {

// The snapshot of hostDir under the stamp given, or, with none given, under
// the folder's (whose stat is given) and its alias file's as they are now,
// looked at only once a snapshot is found.
bool LoadSnapshotFile(const std::string& storeFolder, const std::string& hostDir, const SnapshotStamp* stamp,
                      const struct stat* folderStat, Listing& listing) {
    std::string bytes;
    if (ReadGuarded(SnapshotFile(storeFolder, hostDir), kMaxBytes, bytes) != GuardedRead::Ok) return false;
    size_t pos = 0;
    std::string_view magic, folder;
    if (!NextString(bytes.data(), bytes.size(), pos, magic) || magic != kMagic ||
        !NextString(bytes.data(), bytes.size(), pos, folder) || folder != hostDir)
        return false;
    SnapshotStamp stored;
    uint64_t count = 0, checksum = 0;
    if (!ReadHead(bytes, pos, stored, count) || bytes.size() - pos < sizeof checksum) return false;
    std::memcpy(&checksum, bytes.data() + pos, sizeof checksum);
    pos += sizeof checksum;
    if (!(stored == (stamp ? *stamp : StampOf(storeFolder, hostDir, *folderStat))) ||
        StoreChecksum(std::string_view(bytes).substr(pos)) != checksum)
        return false;
    // The host names are viewed where they lie in the snapshot's bytes.
    listing.names = std::move(bytes);
    if (ReadEntries(listing, pos, count, false)) return true;
    Empty(listing);
    return false;
}

}  // namespace

bool LoadSnapshot(const std::string& storeFolder, const std::string& hostDir, const SnapshotStamp& stamp,
                  Listing& listing) {
    return LoadSnapshotFile(storeFolder, hostDir, &stamp, nullptr, listing);
}

bool LoadSnapshot(const std::string& storeFolder, const std::string& hostDir, const struct stat& folder,
                  Listing& listing) {
    return LoadSnapshotFile(storeFolder, hostDir, nullptr, &folder, listing);
}

SnapshotStamp FolderStamp(const struct stat& folder) {
    SnapshotStamp stamp;
    uint64_t* f = stamp.fields;
    f[0] = folder.st_dev;
    f[1] = folder.st_ino;
    f[2] = static_cast<uint64_t>(folder.st_mtim.tv_sec);
    f[3] = static_cast<uint64_t>(folder.st_mtim.tv_nsec);
    f[4] = static_cast<uint64_t>(folder.st_ctim.tv_sec);
    f[5] = static_cast<uint64_t>(folder.st_ctim.tv_nsec);
    return stamp;
}

std::string StoredListingBody(const SnapshotStamp& stamp, const Listing& listing, const AliasPairs& aliases) {
    // Sized first (at most: entries and pairs as if apart) and written in
    // place: on a first run every folder of long names makes one.
    size_t size = sizeof stamp.fields + sizeof(uint64_t) + 3 * (listing.entries.size() + aliases.size());
    for (const DirEntry& entry : listing.entries) size += entry.dos.size() + entry.host.size();
    for (const auto& [host, alias] : aliases) size += alias.size() + host.size();
    std::string bytes(size, '\0');
    char* out = bytes.data();
    auto put = [&out](char code, std::string_view dos, std::string_view host) {
        *out++ = code;
        std::memcpy(out, dos.data(), dos.size());
        out += dos.size() + 1;
        std::memcpy(out, host.data(), host.size());
        out += host.size() + 1;
    };
    std::memcpy(out, stamp.fields, sizeof stamp.fields);
    out += sizeof stamp.fields + sizeof(uint64_t);
    uint64_t count = 0;
    // Entries and pairs, both in the order of the host names, merged: an
    // entry with a pair of its own is named by that alias. The listing's
    // names are the DOS view's own (its host names as the host gave them,
    // its 8.3 names as naming gave them); a pair's, read from an earlier
    // store, are checked, so that what is written is read back.
    auto pair = aliases.begin();
    auto putPairsBefore = [&](const std::string_view* host) {
        for (; pair != aliases.end() && (!host || pair->first < *host); ++pair, ++count) {
            if (!Writable('A', pair->second, pair->first)) return false;
            put('A', pair->second, pair->first);
        }
        return true;
    };
    for (const DirEntry* entry : InHostOrder(listing)) {
        if (!putPairsBefore(&entry->host)) return {};
        bool aliased = pair != aliases.end() && pair->first == entry->host;
        char code = CodeOf(entry->kind);
        if (code == '\0' || entry->dos.empty() || (aliased && pair->second != entry->dos.View())) return {};
        put(aliased ? static_cast<char>(code - 'A' + 'a') : code, entry->dos.View(), entry->host);
        ++count;
        if (aliased) ++pair;
    }
    if (!putPairsBefore(nullptr)) return {};
    std::memcpy(bytes.data() + sizeof stamp.fields, &count, sizeof count);
    bytes.resize(static_cast<size_t>(out - bytes.data()));  // a pair of an entry was sized twice
    return bytes;
}

bool PairsOfStoredListing(std::string_view body, AliasPairs& pairs) {
    size_t pos = 0;
    SnapshotStamp stamp;
    uint64_t count = 0;
    if (!ReadHead(body, pos, stamp, count)) return false;
    return WalkEntries(body, pos, count, true, [&pairs](const Code& code, std::string_view dos, std::string_view host) {
        if (code.alias) pairs.emplace_back(host, dos);
    });
}

bool LoadStoredListing(const std::string& storeFolder, const std::string& hostDir, const struct stat& folder,
                       Listing& listing, SnapshotStamp& snapshotStamp, std::string* aliasBytes) {
    snapshotStamp = FolderStamp(folder);
    std::string local;
    std::string& bytes = aliasBytes ? *aliasBytes : local;
    bytes.clear();
    GuardedFile file;
    if (OpenGuarded(AliasFile(storeFolder, hostDir), kMaxBytes, file) != GuardedRead::Ok) return false;
    WithAliasFile(snapshotStamp, file.Info());
    // Read whole at once: one call, where telling the form first by its
    // magic would cost one more for the most common form.
    std::string_view body;
    if (ReadOpened(file, bytes) != GuardedRead::Ok || !FramedBody(bytes, kMagicWithListing, hostDir, body)) return false;
    size_t pos = static_cast<size_t>(body.data() - bytes.data());
    SnapshotStamp stored;
    uint64_t count = 0;
    if (!ReadHead(bytes, pos, stored, count) || !(stored == FolderStamp(folder))) return false;
    listing.names = std::move(bytes);
    if (ReadEntries(listing, pos, count, true)) return true;
    bytes = std::move(listing.names);  // for the naming that follows
    Empty(listing);
    return false;
}

bool SnapshotsHold(int dirFd) {
    static const unsigned long kStamped[] = {EXT4_SUPER_MAGIC, XFS_SUPER_MAGIC, BTRFS_SUPER_MAGIC, TMPFS_MAGIC,
                                             F2FS_SUPER_MAGIC, OVERLAYFS_SUPER_MAGIC};
    struct statfs info;
    if (fstatfs(dirFd, &info) != 0) return false;
    for (unsigned long type : kStamped)
        if (static_cast<unsigned long>(info.f_type) == type) return true;
    return false;
}

void SaveSnapshot(const std::string& storeFolder, const std::string& hostDir, const SnapshotStamp& stamp,
                  const Listing& listing) {
    std::string bytes;
    bytes.reserve(hostDir.size() + 128 + listing.names.size() + 16 * listing.entries.size());
    bytes.append(kMagic).push_back('\0');
    bytes.append(hostDir).push_back('\0');
    uint64_t count = listing.entries.size(), checksum = 0;
    bytes.append(reinterpret_cast<const char*>(stamp.fields), sizeof stamp.fields);
    bytes.append(reinterpret_cast<const char*>(&count), sizeof count);
    size_t checksumAt = bytes.size();
    bytes.append(reinterpret_cast<const char*>(&checksum), sizeof checksum);
    for (const DirEntry* entry : InHostOrder(listing))
        if (!AppendChecked(bytes, CodeOf(entry->kind), entry->dos.View(), entry->host)) return;
    checksum = StoreChecksum(std::string_view(bytes).substr(checksumAt + sizeof checksum));
    std::memcpy(&bytes[checksumAt], &checksum, sizeof checksum);
    if (bytes.size() > kMaxBytes) return;
    // A snapshot lost in a crash is only read again from the folder: no
    // flush to the disk before the rename.
    WriteStoreFile(SnapshotFile(storeFolder, hostDir), bytes, false);
}

}  // namespace platform::dos
