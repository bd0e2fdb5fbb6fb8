// Directories and drives of the DOS view: listings, the current drive and
// each drive's current directory.
#include "dos/DosMachine.h"

#include "base/AsciiCase.h"
#include "DosState.h"
#include "LinkFollower.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#include <sys/stat.h>

namespace platform::dos {
namespace {

// The 8.3 names of a canonical DOS path ("C:\A\B" -> A, B).
std::vector<std::string> NamesOf(const std::string& dos) {
    std::vector<std::string> names;
    size_t start = 3;
    while (start < dos.size()) {
        size_t end = dos.find('\\', start);
        if (end == std::string::npos) end = dos.size();
        names.push_back(dos.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

Listed ListedOf(const DirEntry& entry, bool directory, mode_t mode) {
    Listed listed;
    listed.name = entry.dos;
    listed.directory = directory;
    // The owner's write bit stands for the DOS read-only attribute.
    listed.readOnly = !(mode & S_IWUSR);
    listed.hidden = entry.host[0] == '.';
    return listed;
}

// An 8.3 name (12 characters at most) as two numbers that order as the
// names do: the bytes big-endian, padded with NULs, which no name holds.
struct SortKey {
    uint64_t high = 0, low = 0;
    bool operator<(const SortKey& other) const {
        return high != other.high ? high < other.high : low < other.low;
    }
};

SortKey KeyOf(std::string_view name) {
    unsigned char bytes[16] = {};
    std::memcpy(bytes, name.data(), std::min(name.size(), sizeof bytes));
    SortKey key;
    for (int i = 0; i < 8; ++i) {
        key.high = key.high << 8 | bytes[i];
        key.low = key.low << 8 | bytes[8 + i];
    }
    return key;
}

// In the order of their 8.3 names: a folder of thirty thousand files is
// sorted by numbers, not by string compares.
void SortByName(std::vector<Listed>& entries) {
    std::vector<std::pair<SortKey, size_t>> keys;
    keys.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) keys.emplace_back(KeyOf(entries[i].name), i);
    std::sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Listed> sorted;
    sorted.reserve(entries.size());
    for (const auto& key : keys) sorted.push_back(std::move(entries[key.second]));
    entries.swap(sorted);
}

}  // namespace

// One stat per entry when the read-only attribute is asked for, relative to
// the folder opened once; a link is followed in any case, for what it leads to
// (without the attribute, from the listings where they can tell).
int List(const std::string& dosDir, std::vector<Listed>& entries, bool withReadOnly) {
    entries.clear();
    Resolved dir = Resolve(dosDir, Need::Existing);
    if (dir.error) return dir.error;
    if (dir.kind != Kind::Directory) return DOSERR_PATH_NOT_FOUND;
    DosState& state = State();
    const std::string& root = state.drives.Root(dir.drive);
    ListStatus status;
    const Listing* listing = state.cache.Get(dir.host, status);
    if (!listing) return status == ListStatus::Unreadable ? DOSERR_ACCESS_DENIED : DOSERR_PATH_NOT_FOUND;
    LinkFollower follower(state.cache, *listing, dir.host, root, /*manyEntries=*/true);
    entries.reserve(listing->entries.size());
    for (const DirEntry& entry : listing->entries) {
        EntryKind kind = entry.kind;
        mode_t mode = S_IWUSR;  // not read-only unless a stat says so
        if (kind == EntryKind::Link) {
            LinkTarget target = follower.Follow(entry, withReadOnly);
            kind = target.kind;
            if (withReadOnly) mode = target.mode;
        } else if (withReadOnly && (kind == EntryKind::File || kind == EntryKind::Directory)) {
            struct stat info;
            mode = follower.Stat(entry, info) ? info.st_mode : S_IWUSR;  // gone since it was listed: not read-only
        }
        if (kind == EntryKind::File || kind == EntryKind::Directory)
            entries.push_back(ListedOf(entry, kind == EntryKind::Directory, mode));
    }
    SortByName(entries);
    return 0;
}

char CurrentDrive() { return WorkingState().drives.current; }

bool SelectDrive(char letter) {
    DosState& state = WorkingState();
    Drive* drive = state.drives.Find(letter);
    if (!drive || !drive->mapped) return false;
    state.drives.current = AsciiUpper(letter);
    return true;
}

int ChangeDirectory(const std::string& dosPath) {
    Resolved dir = Resolve(dosPath, Need::Existing);
    if (dir.error) return dir.error == DOSERR_FILE_NOT_FOUND ? DOSERR_PATH_NOT_FOUND : dir.error;
    if (dir.kind != Kind::Directory) return DOSERR_PATH_NOT_FOUND;
    if (dir.dos.size() - 2 > kMaxDirectory) return DOSERR_PATH_NOT_FOUND;
    WorkingState().drives.At(dir.drive).curDir = NamesOf(dir.dos);
    return 0;
}

bool CurrentDirectory(char letter, std::string& dir) {
    Drive* drive = WorkingState().drives.Find(letter);
    if (!drive || !drive->mapped) return false;
    dir = DosPathOf(0, drive->curDir, drive->curDir.size()).substr(1);
    return true;
}

bool DriveMapped(char letter) {
    Drive* drive = State().drives.Find(letter);
    return drive && drive->mapped;
}

bool DriveReady(char letter) { return State().drives.IsReady(letter); }

int DriveCount() { return State().drives.Count(); }

std::string DataFolder() { return GlyvantDataDir(); }

}  // namespace platform::dos
