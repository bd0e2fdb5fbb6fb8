// Resolving DOS paths: lexically first (drive, current directory, "." and
// "..", 8.3 names, DOS's limits), then component by component through the
// cached listings, never leaving the drive's folder.
#include "dos/DosMachine.h"

#include "base/AsciiCase.h"
#include "dos/CriticalError.h"
#include "DosName.h"
#include "DosState.h"
#include "LinkFollower.h"
#include "trace/FaultState.h"

#include <windows.h>

#include <algorithm>
#include <string_view>

namespace platform::dos {
namespace {

// DOS's own buffer for a path as given; longer text fails before parsing.
constexpr size_t kMaxInput = 127;

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

struct Lexical {
    int error = 0;
    char drive = 0;
    std::vector<std::string> names;  // canonical 8.3 names from the root
    bool mustBeFolder = false;       // the path ended in a separator
};

// "C:", the current directory when relative, then each component.
Lexical Parse(std::string_view path, DosState& state) {
    Lexical result;
    size_t pos = 0;
    // A path without its drive or its root starts from the current ones.
    if (!(path.size() >= 3 && path[1] == ':' && IsSeparator(path[2]))) WorkingState();
    result.drive = state.drives.current;
    if (path.size() >= 2 && path[1] == ':') {
        result.drive = AsciiUpper(path[0]);
        pos = 2;
    }
    Drive* drive = state.drives.Find(result.drive);
    if (!drive || !drive->mapped) {
        result.error = DOSERR_INVALID_DRIVE;
        return result;
    }
    if (path.empty() || path.size() > kMaxInput) {
        result.error = path.empty() ? DOSERR_FILE_NOT_FOUND : DOSERR_PATH_NOT_FOUND;
        return result;
    }
    result.names.reserve(8);  // deeper paths are rare: at most one more allocation
    if (pos < path.size() && IsSeparator(path[pos]))
        ++pos;
    else
        result.names = drive->curDir;
    std::string upper;
    while (pos < path.size()) {
        size_t end = pos;
        while (end < path.size() && !IsSeparator(path[end])) ++end;
        std::string_view part(path.data() + pos, end - pos);
        bool last = end >= path.size();
        if (end + 1 == path.size()) result.mustBeFolder = true;
        if (part.empty()) {  // "A\\B": DOS has no empty component
            result.error = DOSERR_PATH_NOT_FOUND;
            return result;
        }
        if (part == "..") {
            if (!result.names.empty()) result.names.pop_back();  // ".." at a root stays there
        } else if (part != ".") {
            if (part.back() == '.') part.remove_suffix(1);  // "NAME." is "NAME" to DOS
            if (!ToDosName(part, upper)) {
                result.error = last ? DOSERR_FILE_NOT_FOUND : DOSERR_PATH_NOT_FOUND;
                return result;
            }
            result.names.push_back(upper);
        }
        pos = end + 1;
    }
    return result;
}

// "\A\B" for the folder, "C:\A\B\NAME.EXT" for the whole path.
bool WithinLimits(const Lexical& path) {
    size_t folder = 1, whole = 3;
    for (size_t i = 0; i < path.names.size(); ++i) {
        size_t length = path.names[i].size() + (i ? 1 : 0);
        whole += length;
        if (i + 1 < path.names.size()) folder += length;
    }
    return folder <= kMaxDirectory && whole <= kMaxPath;
}

// The root's listing, asking the critical-error handler while the drive is
// not ready. Null with the error set when the access fails.
const Listing* RootListing(DosState& state, char drive, std::string& root, int& error) {
    for (;;) {
        ListStatus status = ListStatus::Missing;
        const Listing* listing = nullptr;
        root = state.drives.Root(drive);
        if (!faults::DriveNotReady(drive) && !root.empty() && root[0] == '/')
            listing = state.cache.Get(root, status);
        if (listing) return listing;
        if (status == ListStatus::Unreadable) {
            error = DOSERR_ACCESS_DENIED;
            return nullptr;
        }
        if (!CriticalErrorRetry(drive, DOSERR_NOT_READY)) {
            error = DOSERR_NOT_READY;
            return nullptr;
        }
    }
}

Kind KindOf(EntryKind kind) {
    switch (kind) {
    case EntryKind::File: return Kind::File;
    case EntryKind::Directory: return Kind::Directory;
    default: return Kind::Other;
    }
}

// Where the walk may start: the folder of the last path resolved when this
// path lies in it, else the root. Sets host and returns the listing to start
// from and the index of the first name left to find.
size_t WalkStart(DosState& state, const Lexical& path, const std::string& root, const Listing*& listing,
                 std::string& host) {
    const FolderMemo& memo = state.lastDosFolder;
    size_t folders = path.names.empty() ? 0 : path.names.size() - 1;
    if (folders == 0 || !memo.Holds(state.cache, path.drive, root) || memo.names.size() != folders ||
        !std::equal(memo.names.begin(), memo.names.end(), path.names.begin()))
        return 0;
    ListStatus status = ListStatus::Missing;
    const Listing* folder = state.cache.Get(memo.host, status);
    if (!folder) return 0;
    listing = folder;
    host = memo.host;
    return folders;
}

// Walks the names from the root (or the last path's folder); fills host and
// kind, or error.
void Walk(DosState& state, const Lexical& path, Need need, Resolved& result) {
    std::string root;
    const Listing* listing = RootListing(state, path.drive, root, result.error);
    if (!listing) return;
    result.host.reserve(root.size() + 96);
    result.host = root;
    result.kind = Kind::Directory;
    size_t start = WalkStart(state, path, root, listing, result.host);
    bool unseenChangesImpossible = start == 0 && listing->watched;  // on the way so far
    for (size_t i = start; i < path.names.size(); ++i) {
        bool last = i + 1 == path.names.size();
        if (last && i > 0 && unseenChangesImpossible)
            state.lastDosFolder.Keep(state.cache, state.drives, path.drive, root, result.host, path.names, i,
                                     listing);
        const DirEntry* entry = listing->Find(path.names[i]);
        EntryKind kind = entry ? entry->kind : EntryKind::Outside;
        if (kind == EntryKind::Link) kind = LinkFollower(state.cache, *listing, result.host, root, false).Follow(*entry).kind;
        size_t folderLength = result.host.size();
        if (result.host.back() != '/') result.host += '/';
        if (entry) result.host += entry->host;
        bool outside = entry && kind == EntryKind::Outside;
        if (!entry || outside) {
            result.host.resize(folderLength);
            if (last && need == Need::Creatable && !path.mustBeFolder) {
                // A name taken by a link out of the drive cannot be created.
                result.error = entry ? DOSERR_ACCESS_DENIED : 0;
                result.host = JoinHost(result.host, AsciiLower(path.names[i]));
                result.kind = Kind::Missing;
                return;
            }
            result.error = (last && !path.mustBeFolder) ? DOSERR_FILE_NOT_FOUND : DOSERR_PATH_NOT_FOUND;
            return;
        }
        result.kind = KindOf(kind);
        if (last) break;
        ListStatus status = ListStatus::Missing;
        if (kind == EntryKind::Directory) listing = state.cache.Get(result.host, status);
        if (!listing || kind != EntryKind::Directory) {
            result.error = status == ListStatus::Unreadable ? DOSERR_ACCESS_DENIED : DOSERR_PATH_NOT_FOUND;
            return;
        }
        unseenChangesImpossible = unseenChangesImpossible && listing->watched && entry->kind != EntryKind::Link;
    }
    if (path.mustBeFolder && result.kind != Kind::Directory) result.error = DOSERR_PATH_NOT_FOUND;
}

// A path naming an entry directly in the folder of the last path resolved
// ("C:\A\B\NAME.EXT" after "C:\A\B\OTHER.EXT"), answered from that
// folder's memo alone, as the walk would answer it. False when the memo
// cannot answer: another folder, a name to check further (a link, a missing
// entry, "NAME."), a drive made not ready.
bool ResolveInLastFolder(DosState& state, std::string_view path, Resolved& result) {
    const FolderMemo& memo = state.lastDosFolder;
    if (!memo.Current(state.cache, state.drives)) return false;
    const std::string& folder = memo.dos;
    if (path.size() <= folder.size() + 1 || !IsSeparator(path[folder.size()])) return false;
    // As the program passes it back, most often: byte for byte.
    if (path.compare(0, folder.size(), folder) != 0) {
        for (size_t i = 0; i < folder.size(); ++i)
            if (folder[i] == '\\' ? !IsSeparator(path[i]) : AsciiUpper(path[i]) != folder[i]) return false;
    }
    char upper[kDosNameMax];
    size_t length = ToDosName(path.substr(folder.size() + 1), upper);
    if (length == 0 || folder.size() + 1 + length > kMaxPath) return false;
    if (faults::DriveNotReady(memo.drive)) return false;
    const DirEntry* entry = memo.listing->Find(std::string_view(upper, length));
    if (!entry || entry->kind == EntryKind::Link) return false;  // followed on the walk
    result.drive = memo.drive;
    result.dos.reserve(folder.size() + 1 + length);
    result.dos.append(folder).push_back('\\');
    result.dos.append(upper, length);
    result.host.reserve(memo.host.size() + 1 + entry->host.size());
    result.host.append(memo.host).push_back('/');
    result.host.append(entry->host);
    result.kind = KindOf(entry->kind);
    return true;
}

}  // namespace

Resolved Resolve(std::string_view dosPath, Need need) {
    DosState& state = State();
    state.cache.Sync();
    Resolved result;
    if (ResolveInLastFolder(state, dosPath, result)) return result;
    Lexical path = Parse(dosPath, state);
    result.drive = path.drive;
    if (!path.error && !WithinLimits(path)) path.error = DOSERR_PATH_NOT_FOUND;
    if (path.error) {
        result.error = path.error;
        return result;
    }
    result.dos = DosPathOf(path.drive, path.names, path.names.size());
    Walk(state, path, need, result);
    if (result.error) result.host.clear();
    return result;
}

void Invalidate(const std::string& hostDir) { State().cache.Invalidate(hostDir); }
void FileMade(const std::string& hostDir, std::string_view name) { State().cache.FileMade(hostDir, name); }
void FileRemoved(const std::string& hostDir, std::string_view name) { State().cache.FileRemoved(hostDir, name); }

}  // namespace platform::dos
