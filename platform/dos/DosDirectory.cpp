// Directories and drives of the DOS view: listings, the current drive and
// each drive's current directory.
#include "dos/DosMachine.h"

#include "dos/DosState.h"
#include "dos/LinkFollower.h"

#include <windows.h>

#include <algorithm>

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

}  // namespace

// One stat per entry, relative to the folder opened once: it gives the
// read-only attribute, and for a link what it leads to.
int List(const std::string& dosDir, std::vector<Listed>& entries) {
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
        mode_t mode = 0;
        if (kind == EntryKind::Link) {
            LinkTarget target = follower.Follow(entry);
            kind = target.kind;
            mode = target.mode;
        } else if (kind == EntryKind::File || kind == EntryKind::Directory) {
            struct stat info;
            mode = follower.Stat(entry, info) ? info.st_mode : S_IWUSR;  // gone since it was listed: not read-only
        }
        if (kind == EntryKind::File || kind == EntryKind::Directory)
            entries.push_back(ListedOf(entry, kind == EntryKind::Directory, mode));
    }
    std::sort(entries.begin(), entries.end(), [](const Listed& a, const Listed& b) { return a.name < b.name; });
    return 0;
}

char CurrentDrive() { return State().drives.current; }

bool SelectDrive(char letter) {
    DosState& state = State();
    Drive* drive = state.drives.Find(letter);
    if (!drive || !drive->mapped) return false;
    state.drives.current = static_cast<char>(DriveMap::Index(letter) + 'A');
    return true;
}

int ChangeDirectory(const std::string& dosPath) {
    Resolved dir = Resolve(dosPath, Need::Existing);
    if (dir.error) return dir.error == DOSERR_FILE_NOT_FOUND ? DOSERR_PATH_NOT_FOUND : dir.error;
    if (dir.kind != Kind::Directory) return DOSERR_PATH_NOT_FOUND;
    if (dir.dos.size() - 2 > kMaxDirectory) return DOSERR_PATH_NOT_FOUND;
    State().drives.At(dir.drive).curDir = NamesOf(dir.dos);
    return 0;
}

bool CurrentDirectory(char letter, std::string& dir) {
    Drive* drive = State().drives.Find(letter);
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
