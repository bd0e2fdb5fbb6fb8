#include "dos/DosState.h"

#include "dos/DosName.h"

#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

namespace platform::dos {
namespace {

bool Contains(const std::string& root, const std::string& host) {
    if (root == "/" || host == root) return true;
    return host.compare(0, root.size() + 1, root + "/") == 0;
}

// The mapped drive with the deepest root holding host; 0 when none does.
char DeepestDrive(DriveMap& drives, const std::string& host) {
    char best = 0;
    size_t bestLength = 0;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const std::string& root = drives.Root(letter);
        if (root.empty() || !drives.At(letter).canonical || !Contains(root, host)) continue;
        if (best == 0 || root.size() > bestLength) {
            best = letter;
            bestLength = root.size();
        }
    }
    return best;
}

std::vector<std::string> SplitHost(const std::string& rest) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start < rest.size()) {
        size_t slash = rest.find('/', start);
        if (slash == std::string::npos) slash = rest.size();
        if (slash > start) parts.push_back(rest.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

// The 8.3 names of the host components below root.
bool NamesBelow(DosState& state, const std::string& root, const std::vector<std::string>& parts,
                std::vector<std::string>& names, bool& lastIsFolder) {
    lastIsFolder = parts.empty();  // a drive's root
    std::string dir = root;
    for (size_t i = 0; i < parts.size(); ++i) {
        ListStatus status;
        const Listing* listing = state.cache.Get(dir, root, status);
        if (!listing) return false;
        const DirEntry* entry = listing->FindHost(parts[i]);
        std::string upper;
        bool last = i + 1 == parts.size();
        if (entry && (entry->kind == EntryKind::Directory || (last && entry->kind != EntryKind::Outside))) {
            names.push_back(entry->dos);
            lastIsFolder = entry->kind == EntryKind::Directory;
        }
        else if (!entry && last && ToDosName(parts[i], upper) && !listing->Find(upper))
            names.push_back(upper);  // a file yet to be made
        else
            return false;
        dir = JoinHost(dir, parts[i]);
    }
    return true;
}

bool WithinLimits(char letter, const std::vector<std::string>& names, bool isFolder) {
    size_t folderNames = isFolder ? names.size() : (names.empty() ? 0 : names.size() - 1);
    if (DosPathOf(0, names, folderNames).size() > kMaxDirectory) return false;
    return DosPathOf(letter, names, names.size()).size() <= kMaxPath;
}

void MakeWorkingDirectoryCurrent(DosState& state) {
    char* cwd = getcwd(nullptr, 0);
    if (!cwd) return;
    char* real = realpath(cwd, nullptr);
    std::free(cwd);
    if (!real) return;
    std::string host = real;
    std::free(real);
    char letter = 0;
    std::vector<std::string> names;
    if (!HostToDos(host, true, true, letter, names)) return;  // stays at C:\ .
    state.drives.current = letter;
    state.drives.At(letter).curDir = names;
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

void ResetDosState() {
    DosState& state = Unbuilt();
    state.built = false;
    state.cache.Clear();
}

std::string DosPathOf(char letter, const std::vector<std::string>& names, size_t count) {
    std::string path = letter ? std::string(1, letter) + ":\\" : "\\";
    for (size_t i = 0; i < count && i < names.size(); ++i) {
        if (i) path += '\\';
        path += names[i];
    }
    return path;
}

bool HostToDos(const std::string& host, bool isFolder, bool mapDeep, char& letter,
               std::vector<std::string>& names, bool synced) {
    DosState& state = State();
    if (!synced) state.cache.Sync();
    letter = DeepestDrive(state.drives, host);
    if (!letter) return false;
    const std::string root = state.drives.Root(letter);
    std::vector<std::string> parts = SplitHost(root == "/" ? host : host.substr(root.size()));
    names.clear();
    bool lastIsFolder = false;
    if (!NamesBelow(state, root, parts, names, lastIsFolder)) return false;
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
