#include "ListingSnapshot.h"

#include "dos/AliasStore.h"
#include "DosName.h"
#include "StoreFile.h"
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

// Reads the entries that follow the header, at pos; false at the first flaw.
bool ReadEntries(Listing& listing, size_t pos, uint64_t count) {
    const char* bytes = listing.names.data();
    size_t size = listing.names.size();
    if (count > size / 4) return false;  // every entry takes four bytes at least
    listing.entries.reserve(static_cast<size_t>(count));
    for (uint64_t i = 0; i < count; ++i) {
        if (pos >= size) return false;
        char code = bytes[pos++];
        const KindCode* kind = std::find_if(std::begin(kKinds), std::end(kKinds), [code](const KindCode& k) { return k.code == code; });
        std::string_view dos, host;
        if (kind == std::end(kKinds) || !NextString(bytes, size, pos, dos) || !IsDosName(dos) ||
            !NextString(bytes, size, pos, host) || !UsableHostName(host))
            return false;
        listing.entries.push_back(DirEntry{host, DosName(), kind->kind});
        listing.entries.back().dos.Assign(dos);
    }
    if (pos != size) return false;
    listing.byHost.Reserve(listing.entries.size());
    listing.byDos.Reserve(listing.entries.size());
    for (size_t i = 0; i < listing.entries.size(); ++i)
        if (!listing.byHost.Insert(i, [&listing](size_t at) { return listing.HostOf(at); }) ||
            !listing.byDos.Insert(i, [&listing](size_t at) { return listing.DosOf(at); }))
            return false;  // a name twice
    return true;
}

void Empty(Listing& listing) {
    listing.names.clear();
    listing.entries.clear();
    listing.byHost.Clear();
    listing.byDos.Clear();
}


}  // namespace

bool SnapshotStamp::operator==(const SnapshotStamp& other) const {
    return std::memcmp(fields, other.fields, sizeof fields) == 0;
}

SnapshotStamp StampOf(const std::string& storeFolder, const std::string& hostDir, const struct stat& folder) {
    SnapshotStamp stamp;
    uint64_t* f = stamp.fields;
    f[0] = folder.st_dev;
    f[1] = folder.st_ino;
    f[2] = static_cast<uint64_t>(folder.st_mtim.tv_sec);
    f[3] = static_cast<uint64_t>(folder.st_mtim.tv_nsec);
    f[4] = static_cast<uint64_t>(folder.st_ctim.tv_sec);
    f[5] = static_cast<uint64_t>(folder.st_ctim.tv_nsec);
    // The alias file is replaced whole on every change: a new file, so a new inode.
    struct stat aliases;
    if (stat(AliasFile(storeFolder, hostDir).c_str(), &aliases) == 0) {
        f[6] = aliases.st_ino;
        f[7] = static_cast<uint64_t>(aliases.st_mtim.tv_sec);
        f[8] = static_cast<uint64_t>(aliases.st_mtim.tv_nsec);
        f[9] = static_cast<uint64_t>(aliases.st_size) + 1;
    }
    return stamp;
}

bool LoadSnapshot(const std::string& storeFolder, const std::string& hostDir, const SnapshotStamp& stamp,
                  Listing& listing) {
    std::string bytes;
    if (ReadGuarded(SnapshotFile(storeFolder, hostDir), kMaxBytes, bytes) != GuardedRead::Ok) return false;
    size_t pos = 0;
    std::string_view magic, folder;
    if (!NextString(bytes.data(), bytes.size(), pos, magic) || magic != kMagic ||
        !NextString(bytes.data(), bytes.size(), pos, folder) || folder != hostDir)
        return false;
    SnapshotStamp stored;
    uint64_t count = 0, checksum = 0;
    if (bytes.size() - pos < sizeof stored.fields + sizeof count + sizeof checksum) return false;
    std::memcpy(stored.fields, bytes.data() + pos, sizeof stored.fields);
    pos += sizeof stored.fields;
    std::memcpy(&count, bytes.data() + pos, sizeof count);
    std::memcpy(&checksum, bytes.data() + pos + sizeof count, sizeof checksum);
    pos += sizeof count + sizeof checksum;
    if (!(stored == stamp) || StoreChecksum(std::string_view(bytes).substr(pos)) != checksum) return false;
    // The host names are viewed where they lie in the snapshot's bytes.
    listing.names = std::move(bytes);
    if (ReadEntries(listing, pos, count)) return true;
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
    // In the order of the host names, as a tool most often asks for them.
    std::vector<const DirEntry*> order;
    order.reserve(listing.entries.size());
    for (const DirEntry& entry : listing.entries) order.push_back(&entry);
    auto byHost = [](const DirEntry* a, const DirEntry* b) { return a->host < b->host; };
    if (!std::is_sorted(order.begin(), order.end(), byHost)) std::sort(order.begin(), order.end(), byHost);
    for (const DirEntry* kept : order) {
        const DirEntry& entry = *kept;
        for (const KindCode& k : kKinds)
            if (k.kind == entry.kind) bytes.push_back(k.code);
        bytes.append(entry.dos.View()).push_back('\0');
        bytes.append(entry.host).push_back('\0');
    }
    checksum = StoreChecksum(std::string_view(bytes).substr(checksumAt + sizeof checksum));
    std::memcpy(&bytes[checksumAt], &checksum, sizeof checksum);
    if (bytes.size() > kMaxBytes) return;
    // A snapshot lost in a crash is only read again from the folder: no
    // flush to the disk before the rename.
    WriteStoreFile(SnapshotFile(storeFolder, hostDir), bytes, false);
}

}  // namespace platform::dos
