// Fuzzes the listing snapshots of a folder: each input is the snapshot of
// C:\FONTS, a folder of long-named files, written whole when it starts with
// the file's magic; otherwise its NUL-ended strings are taken in pairs as
// entries (an 8.3 name, its first byte the kind when one of F, D, O, L, and
// a host name) and kept by the platform itself under the folder's stamp, so
// that what a well-made snapshot says is fuzzed past its checksum. An input
// that starts with "GVDOSNM3" and a NUL is the folder's listing kept in its
// alias file instead: the rest (the number of entries, then the entries)
// stored under the folder's stamp, with the right length and checksum. The
// folder is then listed through the DOS view as a new run lists it. A name
// that is no valid 8.3 name or is given twice, a listed name that leads out
// of the folder, a snapshot refused that still names an entry otherwise
// than afresh, a listing other than the one taken, or names that change at
// the next run, abort the run.
#include "fuzz/FuzzFolder.h"
#include "dos/DirCache.h"
#include "dos/ListingSnapshot.h"
#include "dos/StoreFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

using namespace platform::dos;

constexpr char kMagic[] = "GVLIST01";

// The kinds an entry's first byte may name, as the snapshot writes them.
struct KindCode {
    char code;
    EntryKind kind;
};
constexpr KindCode kKinds[] = {
    {'F', EntryKind::File}, {'D', EntryKind::Directory}, {'O', EntryKind::Other}, {'L', EntryKind::Link}};

void WriteRaw(const std::string& file, const std::string& bytes) {
    FILE* f = std::fopen(file.c_str(), "wb");
    FuzzFolder::Require(f != nullptr);
    if (!bytes.empty()) FuzzFolder::Require(std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size());
    std::fclose(f);
}

// The input's entries, kept through the platform's own writer.
void SaveEntries(const FuzzFolder& folder, const std::string& input, const SnapshotStamp& stamp) {
    std::vector<std::string> strings;
    for (size_t at = 0; at < input.size();) {
        size_t end = std::min(input.find('\0', at), input.size());
        strings.push_back(input.substr(at, end - at));
        at = end + 1;
    }
    Listing listing;
    std::vector<std::pair<size_t, std::string>> dos;  // host name's offset, 8.3 name
    std::vector<EntryKind> kinds;
    for (size_t i = 0; i + 1 < strings.size(); i += 2) {
        std::string name = strings[i];
        EntryKind kind = EntryKind::File;
        for (const KindCode& k : kKinds)
            if (!name.empty() && name[0] == k.code) {
                kind = k.kind;
                name.erase(0, 1);
                break;
            }
        dos.emplace_back(listing.names.size(), name);
        kinds.push_back(kind);
        listing.names.append(strings[i + 1]).push_back('\0');
    }
    for (size_t i = 0; i < dos.size(); ++i) {
        std::string_view host(listing.names.data() + dos[i].first);
        listing.entries.push_back(DirEntry{host, DosName(), kinds[i]});
        listing.entries.back().dos.Assign(dos[i].second);
    }
    SaveSnapshot(folder.store, folder.hostDir, stamp, listing);
}


// The folder's aliases kept alone, as an earlier run kept them: the
// listing, if any, is then the snapshot's to give.
void KeepAliasesAlone(const FuzzFolder& folder) {
    StoredAliases stored;
    LoadAliases(folder.store, folder.hostDir, stored);
    std::remove(AliasFile(folder.store, folder.hostDir).c_str());
    FuzzFolder::Require(SaveAliases(folder.store, folder.hostDir, stored.aliases));
}

// The input after the alias file's magic, stored as the alias file's body
// under the folder's stamp.
void WriteStoredListing(const FuzzFolder& folder, const std::string& rest, const struct stat& info) {
    SnapshotStamp stamp = FolderStamp(info);
    std::string body(reinterpret_cast<const char*>(stamp.fields), sizeof stamp.fields);
    body.append(rest);
    WriteRaw(AliasFile(folder.store, folder.hostDir), FramedStore(kMagicWithListing, folder.hostDir, body));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzFolder folder;
    // The folder named as a first run names it: its aliases stored, no snapshot.
    folder.Forget();
    FuzzFolder::Require(folder.Names() == folder.fresh);
    KeepAliasesAlone(folder);
    std::string snapshot = AliasFile(folder.store, folder.hostDir);
    snapshot[folder.store.size() + 1] = 'L';
    std::remove(snapshot.c_str());
    struct stat info;
    FuzzFolder::Require(stat(folder.hostDir.c_str(), &info) == 0);
    std::string input(reinterpret_cast<const char*>(data), size);
    const std::string withListing = std::string(kMagicWithListing) + '\0';
    const bool inAliasFile = input.compare(0, withListing.size(), withListing) == 0;
    if (inAliasFile)
        WriteStoredListing(folder, input.substr(withListing.size()), info);
    else if (input.compare(0, sizeof kMagic, std::string(kMagic) + '\0') == 0)
        WriteRaw(snapshot, input);
    else
        SaveEntries(folder, input, StampOf(folder.store, folder.hostDir, info));
    Listing loaded;
    SnapshotStamp stamp;
    // In the order the DOS view looks for them.
    const bool taken = LoadSnapshot(folder.store, folder.hostDir, info, loaded) ||
                       LoadStoredListing(folder.store, folder.hostDir, info, loaded, stamp);
    if (!taken) FuzzFolder::Require(loaded.entries.empty() && loaded.names.empty());
    folder.NewRun();
    std::vector<Listed> listed;
    FuzzFolder::Require(List("C:\\FONTS", listed) == 0);
    std::set<std::string> seen;
    for (const Listed& entry : listed) {
        FuzzFolder::Require(IsDosName(entry.name) && seen.insert(entry.name).second);
        // A name resolves inside the folder, or not at all.
        Resolved r = Resolve("C:\\FONTS\\" + entry.name, Need::Existing);
        FuzzFolder::Require(r.error != 0 || r.host.compare(0, folder.hostDir.size() + 1, folder.hostDir + "/") == 0);
        if (taken) {
            FuzzFolder::Require(loaded.Find(entry.name) != nullptr);
        } else if (!inAliasFile) {
            FuzzFolder::Require(r.error == 0);
            auto named = folder.fresh.find(r.host.substr(folder.hostDir.size() + 1));
            FuzzFolder::Require(named != folder.fresh.end() && named->second == entry.name);
        }
    }
    if (!taken) {
        // Refused, the folder is read and named: from the aliases the alias
        // file gives, if any, and the same at the next run.
        FuzzFolder::Require(listed.size() == folder.fresh.size());
        const auto names = folder.Names();
        folder.NewRun();
        FuzzFolder::Require(folder.Names() == names);
    }
    return 0;
}
