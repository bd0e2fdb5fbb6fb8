#include "DosState.h"

#include "CanonicalPath.h"
#include "DosName.h"
#include "LinkFollower.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include <sys/stat.h>
#include <unistd.h>

namespace platform::dos {
namespace {

// Whether host is root or lies below it, compared in place: this runs for
// every mapped drive on every translated path.
bool Contains(const std::string& root, const std::string& host) {
    if (root == "/") return true;
    if (host.compare(0, root.size(), root) != 0) return false;
    return host.size() == root.size() || (host.size() > root.size() && host[root.size()] == '/');
}

// The mapped drive with the deepest root holding host; 0 when none does.
char DeepestDrive(DriveMap& drives, const std::string& host) {
    char best = 0;
    size_t bestLength = 0;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (!drives.At(letter).mapped) continue;
        const std::string& root = drives.Root(letter);
        if (root.empty() || !drives.At(letter).canonical || !Contains(root, host)) continue;
        if (best == 0 || root.size() > bestLength) {
            best = letter;
            bestLength = root.size();
        }
    }
    return best;
}

// Whether host names an entry directly inside folder.
bool InFolder(std::string_view folder, std::string_view host) {
    size_t n = folder.size();
    return host.size() > n + 1 && host[n] == '/' && host.substr(0, n) == folder &&
           host.find('/', n + 1) == std::string_view::npos;
}

// The 8.3 names of the host components of host below root, listing each
// folder on the way; dir grows in place from root to the last folder. A path
// in the folder of the last one starts from that folder.
bool NamesBelow(DosState& state, char letter, const std::string& root, const std::string& host,
                std::vector<std::string>& names, bool& lastIsFolder, bool& linkOnWay) {
    size_t pos = root == "/" ? 0 : root.size();
    std::string dir = root;
    FolderMemo& memo = state.lastHostFolder;
    bool fromMemo = memo.Holds(state.cache, letter, root) && InFolder(memo.host, host);
    if (fromMemo) {
        dir = memo.host;
        names = memo.names;
        pos = dir.size();
    }
    dir.reserve(host.size());
    auto nextComponent = [&host](size_t from) { return host.find_first_not_of('/', from); };
    pos = nextComponent(pos);
    lastIsFolder = pos == std::string::npos;  // a drive's root
    bool unseenChangesImpossible = true;      // on the way so far
    std::string upper;
    while (pos != std::string::npos) {
        size_t end = std::min(host.find('/', pos), host.size());
        std::string_view part(host.data() + pos, end - pos);
        size_t next = nextComponent(end);
        bool last = next == std::string::npos;
        ListStatus status;
        const Listing* listing = state.cache.Get(dir, status);
        if (!listing) return false;
        unseenChangesImpossible = unseenChangesImpossible && listing->watched;
        if (last && !fromMemo && unseenChangesImpossible && !names.empty())
            memo.Keep(state.cache, state.drives, letter, root, dir, names, names.size(), listing);
        const DirEntry* entry = listing->FindHost(part);
        EntryKind kind = entry ? entry->kind : EntryKind::Outside;
        bool link = kind == EntryKind::Link;
        if (link) kind = LinkFollower(state.cache, *listing, dir, root, false).Follow(*entry).kind;
        if (entry && (kind == EntryKind::Directory || (last && kind != EntryKind::Outside))) {
            linkOnWay = linkOnWay || (link && !last);
            names.emplace_back(entry->dos.View());
            lastIsFolder = kind == EntryKind::Directory;
            unseenChangesImpossible = unseenChangesImpossible && !link;
        } else if (!entry && last && ToDosName(part, upper) && !listing->Find(upper)) {
            names.push_back(upper);  // a file yet to be made
            lastIsFolder = false;
        } else {
            return false;
        }
        if (dir.back() != '/') dir += '/';
        dir.append(part);
        pos = next;
    }
    return true;
}

// The length of DosPathOf(letter, names, count), without building it.
size_t DosPathLength(char letter, const std::vector<std::string>& names, size_t count) {
    count = std::min(count, names.size());
    size_t length = letter ? 3 : 1;
    for (size_t i = 0; i < count; ++i) length += names[i].size() + (i ? 1 : 0);
    return length;
}

bool WithinLimits(char letter, const std::vector<std::string>& names, bool isFolder) {
    size_t folderNames = isFolder ? names.size() : (names.empty() ? 0 : names.size() - 1);
    if (DosPathLength(0, names, folderNames) > kMaxDirectory) return false;
    return DosPathLength(letter, names, names.size()) <= kMaxPath;
}

// How many folder names below a drive's root always fit DOS's directory
// limit, whatever their 8.3 names: twelve characters and a backslash each.
constexpr size_t kNamesSureToFit = kMaxDirectory / 13;

size_t NamesBelowRoot(const std::string& root, const std::string& host) {
    size_t count = 0;
    for (size_t pos = root == "/" ? 0 : root.size(); pos < host.size(); ++pos)
        if (host[pos] == '/' && pos + 1 < host.size() && host[pos + 1] != '/') ++count;
    return count;
}

// Finds the working directory's drive now, while the map is as built; its
// names are walked when first needed (SettleWorkingDirectory), so that a tool
// that never asks for them lists none of its folders. Only a folder whose
// names are sure to fit is put off: a deeper one may need a drive of its
// own, given out now, in the order drives are given out.
void MakeWorkingDirectoryCurrent(DosState& state) {
    char* cwd = getcwd(nullptr, 0);
    if (!cwd) return;
    std::string host;
    bool found = CanonicalPath(cwd, host);
    std::free(cwd);
    if (!found) return;
    char letter = DeepestDrive(state.drives, host);
    if (!letter) return;  // stays at C:\ .
    if (NamesBelowRoot(state.drives.Root(letter), host) <= kNamesSureToFit) {
        state.pendingCwd = std::move(host);
        state.pendingCwdDrive = letter;
        return;
    }
    std::vector<std::string> names;
    if (!HostToDos(host, true, true, letter, names)) return;  // stays at C:\ .
    state.drives.current = letter;
    state.drives.At(letter).curDir = names;
}

// Walks the names of a working directory put off at build, on its drive.
void SettleWorkingDirectory(DosState& state) {
    if (state.pendingCwdDrive == 0) return;
    char letter = state.pendingCwdDrive;
    std::string host = std::move(state.pendingCwd);
    state.pendingCwdDrive = 0;
    state.pendingCwd.clear();
    std::vector<std::string> names;
    bool lastIsFolder = false, link = false;
    state.cache.Sync();
    if (!NamesBelow(state, letter, state.drives.Root(letter), host, names, lastIsFolder, link)) return;
    state.drives.current = letter;
    state.drives.At(letter).curDir = std::move(names);
}

// Never destroyed: static objects of the program still use files after main
// returns.
DosState& Unbuilt() {
    static DosState* state = new DosState;
    return *state;
}

}  // namespace

DosState& State() {
    DosState& state = Unbuilt();
    if (!state.built) {
        state.built = true;
        state.drives.Build();
        MakeWorkingDirectoryCurrent(state);
    }
    return state;
}

DosState& WorkingState() {
    DosState& state = State();
    SettleWorkingDirectory(state);
    return state;
}

DirCache& FolderCache() { return Unbuilt().cache; }

void ResetDosState() {
    DosState& state = Unbuilt();
    state.built = false;
    state.pendingCwdDrive = 0;
    state.pendingCwd.clear();
    state.cache.Clear();
    state.lastHostFolder.Forget();
    state.lastDosFolder.Forget();
}

std::string DosPathOf(char letter, const std::vector<std::string>& names, size_t count) {
    std::string path;
    path.reserve(DosPathLength(letter, names, count));
    if (letter) {
        path += letter;
        path += ':';
    }
    path += '\\';
    for (size_t i = 0; i < count && i < names.size(); ++i) {
        if (i) path += '\\';
        path += names[i];
    }
    return path;
}

bool DosPathInLastFolder(const std::string& host, std::string& dosPath) {
    DosState& state = State();
    const FolderMemo& memo = state.lastHostFolder;
    if (!memo.Current(state.cache, state.drives) || memo.driveInside || !InFolder(memo.host, host)) return false;
    std::string_view name(host.data() + memo.host.size() + 1, host.size() - memo.host.size() - 1);
    if (name == "." || name == "..") return false;
    const DirEntry* entry = memo.listing->FindHost(name);
    if (!entry || entry->kind != EntryKind::File) return false;
    // DOS's limits: the folder without its drive, and the whole path.
    size_t length = memo.dos.size() + 1 + entry->dos.size();
    if (memo.dos.size() - 2 > kMaxDirectory || length > kMaxPath) return false;
    dosPath.reserve(length);
    dosPath.assign(memo.dos);
    dosPath.push_back('\\');
    dosPath.append(entry->dos.View());
    return true;
}

bool HostToDos(const std::string& host, bool isFolder, bool mapDeep, char& letter,
               std::vector<std::string>& names, bool synced, bool* linkOnWay) {
    DosState& state = State();
    if (!synced) state.cache.Sync();
    letter = DeepestDrive(state.drives, host);
    if (!letter) return false;
    const std::string& root = state.drives.Root(letter);
    names.clear();
    names.reserve(8);
    bool lastIsFolder = false, link = false;
    bool found = NamesBelow(state, letter, root, host, names, lastIsFolder, link);
    if (linkOnWay) *linkOnWay = link;
    // A path through a link is not canonical: the caller asked to know first.
    if (!found || (linkOnWay && link)) return false;
    isFolder = isFolder || lastIsFolder;
    if (WithinLimits(letter, names, isFolder)) return true;
    if (!mapDeep) return false;
    std::string folder = host;
    if (!isFolder) folder = host.substr(0, host.rfind('/'));
    letter = state.drives.MapNew(folder);
    if (!letter) return false;
    if (isFolder)
        names.clear();
    else
        names.erase(names.begin(), names.end() - 1);
    return true;
}

}  // namespace platform::dos
