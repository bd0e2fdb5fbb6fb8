// The host folders of the few DOS directories asked for over and over (TEMP,
// the Windows and the system directory, at every resource made and file
// removed), kept while nothing can have moved them unseen.
#include "dos/DosMachine.h"

#include "base/AsciiCase.h"
#include "DosState.h"
#include "trace/FaultState.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace platform::dos {
namespace {

struct KeptFolder {
    std::string dosDir;  // as asked for
    std::string host;    // the answer
    unsigned long folders = 0;       // the cache's folder generation then
    unsigned long driveChanges = 0;  // the drive map's changes then
    bool kept = false;
};

constexpr size_t kKeptFolders = 4;

struct KeptFolders {
    std::array<KeptFolder, kKeptFolders> slots;
    size_t next = 0;  // the slot the next answer takes
};

KeptFolders& Kept() {
    static auto* kept = new KeptFolders;
    return *kept;
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// "X:\..." names the same folder whatever the current drive and directory.
bool IsAbsolute(const std::string& dosDir) {
    return dosDir.size() >= 3 && dosDir[1] == ':' && IsSeparator(dosDir[2]);
}

// Whether the host would report every change that could move host away
// from the path that found it: each folder from the drive's root down to
// host's own is a watched listing, and each step down is a real folder (a
// link's target can change without news of the folders watched).
bool ChangesWouldBeNews(DosState& state, char letter, const std::string& host) {
    if (state.drives.RootMayMove(letter)) return false;
    std::string dir = state.drives.Root(letter);
    if (!state.cache.Watched(dir) || host.compare(0, dir.size(), dir) != 0) return false;
    std::string_view below(host);
    for (size_t pos = dir == "/" ? 1 : dir.size() + 1; pos < host.size();) {
        size_t end = std::min(host.find('/', pos), host.size());
        std::string_view name = below.substr(pos, end - pos);
        const Listing* listing = state.cache.Watched(dir);
        const DirEntry* entry = listing ? listing->FindHost(name) : nullptr;
        if (!entry || entry->kind != EntryKind::Directory) return false;
        dir = JoinHost(dir, name);
        pos = end + 1;
    }
    return true;
}

}  // namespace

std::string ReadyFolder(const std::string& dosDir) {
    DosState& state = State();
    state.cache.Sync();
    char letter = dosDir.size() >= 2 && dosDir[1] == ':' ? AsciiUpper(dosDir[0]) : CurrentDrive();
    if (faults::DriveNotReady(letter)) return std::string();
    KeptFolders& kept = Kept();
    bool absolute = IsAbsolute(dosDir);
    if (absolute) {
        for (const KeptFolder& folder : kept.slots)
            if (folder.kept && folder.folders == state.cache.FolderGeneration() &&
                folder.driveChanges == state.drives.Changes() && folder.dosDir == dosDir)
                return folder.host;
    }
    if (!state.drives.IsReady(letter)) return std::string();
    Resolved where = Resolve(dosDir, Need::Existing);
    std::string host = where.error == 0 && where.kind == Kind::Directory ? where.host : std::string();
    if (absolute && !host.empty() && ChangesWouldBeNews(state, letter, host)) {
        KeptFolder& slot = kept.slots[kept.next];
        kept.next = (kept.next + 1) % kKeptFolders;
        slot = KeptFolder{dosDir, host, state.cache.FolderGeneration(), state.drives.Changes(), true};
    }
    return host;
}

}  // namespace platform::dos
