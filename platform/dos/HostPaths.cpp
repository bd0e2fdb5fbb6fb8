// Host path translation and drive roots for tests and tools.
#include <platform_ext.h>

#include "CanonicalPath.h"
#include "dos/DosMachine.h"
#include "DosState.h"
#include "DriveMap.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <unordered_map>

#include <sys/stat.h>

namespace platform {
namespace {

bool RealPath(const std::string& path, std::string& real) { return dos::CanonicalPath(path, real); }

// Canonical forms of the folders tools name. A folder named by its canonical
// path lies on listed, watched folders all the way down, so its entry stays
// good while the host reports no change; any other entry is checked against
// the folder's identity on use. A tool naming a thousand files in one folder
// so pays no system call per file for it.
struct CanonicalFolder {
    std::string real;
    dev_t device;
    ino_t inode;
    unsigned long generation;
};

// The canonical form of folder, or null when it is not a folder. The string
// stays valid until the next call.
const std::string* CanonicalFolderOf(const std::string& folder) {
    static std::unordered_map<std::string, CanonicalFolder> known;
    unsigned long generation = dos::State().cache.Generation();
    auto it = known.find(folder);
    if (it != known.end() && it->second.generation == generation && it->second.real == folder)
        return &it->second.real;
    struct stat info;
    if (it != known.end()) {
        if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return nullptr;
        if (it->second.inode != 0 && it->second.device == info.st_dev && it->second.inode == info.st_ino) {
            it->second.generation = generation;
            return &it->second.real;
        }
    }
    std::string real;
    if (it == known.end()) {
        // Its identity is taken only when first needed: a tool that lists
        // its folders once never needs it.
        if (!dos::CanonicalFolderPath(folder, real)) return nullptr;
        info.st_dev = 0;
        info.st_ino = 0;
    } else if (!dos::CanonicalPath(folder, real, &info) || !S_ISDIR(info.st_mode)) {
        return nullptr;
    }
    CanonicalFolder& entry = known[folder];
    entry = CanonicalFolder{std::move(real), info.st_dev, info.st_ino, generation};
    return &entry.real;
}

// The canonical form of a host path: its folder made canonical, its last
// component kept as named (a link there is seen as the link's own entry, as
// the folder's listing shows it). The last component may be missing.
bool CanonicalHost(const std::string& hostPath, std::string& host) {
    size_t slash = hostPath.rfind('/');
    size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    std::string_view name(hostPath.data() + nameStart, hostPath.size() - nameStart);
    if (name.empty() || name == "." || name == "..") return RealPath(hostPath, host);
    std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : hostPath.substr(0, slash));
    const std::string* real = CanonicalFolderOf(folder);
    if (!real) return false;
    host.reserve(real->size() + 1 + name.size());
    host = *real;
    if (host.back() != '/') host += '/';
    host.append(name);
    return true;
}

}  // namespace

// An absolute path without "." or ".." components, doubled or trailing
// slashes: canonical unless a link lies on the way.
bool LexicallyCanonical(const std::string& path) {
    if (path.size() < 2 || path[0] != '/' || path.back() == '/') return false;
    for (size_t start = 1; start <= path.size();) {
        size_t end = std::min(path.find('/', start), path.size());
        std::string_view part(path.data() + start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

bool HostToDosPath(const std::string& hostPath, std::string& dosPath, bool mapDeep) {
    dos::State().cache.Sync();
    // A tool going through a folder's files: one lookup in its listing each.
    if (dos::DosPathInLastFolder(hostPath, dosPath)) return true;
    bool isFolder = false;  // the listing tells
    char letter = 0;
    std::vector<std::string> names;
    // The walk through the listings shows whether a link lies on the way, so
    // a path that is canonical needs no look at the host to prove it.
    bool linkOnWay = true;
    if (!LexicallyCanonical(hostPath) ||
        !dos::HostToDos(hostPath, isFolder, mapDeep, letter, names, /*synced=*/true, &linkOnWay)) {
        std::string host;
        if (!CanonicalHost(hostPath, host)) return false;
        if (!dos::HostToDos(host, isFolder, mapDeep, letter, names, /*synced=*/true)) return false;
    }
    dosPath = dos::DosPathOf(letter, names, names.size());
    return true;
}

void KeepFolderListings() { dos::FolderCache().KeepListings(); }

void MakeNoFolders() { dos::DriveMap::MakeNoFolders(); }

bool DosToHostPath(const std::string& dosPath, std::string& hostPath, int* dosError) {
    dos::Resolved resolved = dos::Resolve(dosPath, dos::Need::Creatable);
    if (dosError) *dosError = resolved.error;
    if (resolved.error) return false;
    hostPath = resolved.host;
    return true;
}

std::string DriveRoot(char letter) { return dos::State().drives.Root(letter); }

}  // namespace platform
