// The 8.3 aliases the DOS view gave the entries of a host folder, kept in
// Glyvant's data folder as a FAT directory keeps each long name's short
// name: read whenever the folder is listed, so that an alias stays with its
// host entry across runs and processes. One small file per host folder,
// named by a hash of the folder's path and holding the path itself, so a
// folder Glyvant cannot write to keeps its aliases all the same.
#ifndef GLYVANT_PLATFORM_DOS_ALIAS_STORE_H
#define GLYVANT_PLATFORM_DOS_ALIAS_STORE_H

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::dos {

// Host entry names and their aliases, viewed where they lie.
using AliasPairs = std::vector<std::pair<std::string_view, std::string_view>>;

// host entry name -> alias, in the stored order. The views point into bytes.
struct StoredAliases {
    std::string bytes;
    AliasPairs aliases;
};

// $XDG_DATA_HOME/glyvant/dosnames: the folder of the stored aliases.
std::string AliasStoreFolder();

// The host path of the file holding hostDir's aliases ("0123abcd.ef0", a
// hash of the folder's path, in the store folder).
std::string AliasFile(const std::string& storeFolder, const std::string& hostDir);

// The aliases stored for hostDir under storeFolder; none when nothing is
// stored or the file is not usable (damaged, too large, not a regular file,
// or another folder's).
void LoadAliases(const std::string& storeFolder, const std::string& hostDir, StoredAliases& stored);
// The same for a store already read whole into stored.bytes (empty: none).
void AliasesOf(const std::string& storeFolder, const std::string& hostDir, StoredAliases& stored);

// Replaces what is stored for hostDir (StoreFile.h: a folder's first store
// is made in place and not flushed, see CommitAliases; one that replaces a
// store is flushed before its rename, so that a torn list never stands
// under the name); with no aliases the file is removed. A listingBody, made
// for these aliases (ListingSnapshot.h), is stored in their place: the
// folder's named listing and its aliases in one file. False when it cannot
// be written; what was stored before is then left as it was.
bool SaveAliases(const std::string& storeFolder, const std::string& hostDir, const AliasPairs& aliases,
                 std::string_view listingBody = {});

// A store is a cache of names, written without waiting for the disk: lost
// in a crash, a folder is named again from its entries, by the same rule.
// What could move then is an alias some durable file names, so before the
// platform commits any file of its own it commits the alias files this
// process wrote or named entries from (their data, then their folder).
void CommitAliases();

// Notes that this process names hostDir's entries from its alias file
// without having read it (a listing snapshot): the next commit takes it too.
void AliasesInUse(const std::string& storeFolder, const std::string& hostDir);

// Holds the store's exclusive lock across one re-read, naming and write, so
// that two processes naming a folder's new entries at once end up with the
// same names: the second sees what the first stored. Creates the folder.
class AliasStoreLock {
public:
    explicit AliasStoreLock(const std::string& storeFolder);
    ~AliasStoreLock();
    AliasStoreLock(const AliasStoreLock&) = delete;
    AliasStoreLock& operator=(const AliasStoreLock&) = delete;
    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace platform::dos

#endif
