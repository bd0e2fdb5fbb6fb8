// A folder's listing as the DOS view named it, kept beside the folder's
// stored aliases, so that the next process to list the folder, unchanged,
// takes it instead of reading the folder from the host and naming it again
// (reading a folder makes the host hash every name in it). A snapshot holds
// only while the folder and its stored aliases are exactly as they were: the
// same identity, modification and change times, and the same alias file.
// It is taken only from a folder of a local file system that stamps every
// change, and only when read well after the folder's last change.
#ifndef GLYVANT_PLATFORM_LISTING_SNAPSHOT_H
#define GLYVANT_PLATFORM_LISTING_SNAPSHOT_H

#include "DirCache.h"
#include "dos/AliasStore.h"

#include <cstdint>
#include <string>
#include <string_view>

#include <sys/stat.h>

namespace platform::dos {

// What a snapshot was taken of: the folder's stat and its alias file's.
struct SnapshotStamp {
    uint64_t fields[10] = {};
    bool operator==(const SnapshotStamp& other) const;
};

// The stamp of hostDir, whose stat is given, with its alias file as it is now.
SnapshotStamp StampOf(const std::string& storeFolder, const std::string& hostDir, const struct stat& folder);
// The stamp of the folder alone: of a listing kept in its alias file.
SnapshotStamp FolderStamp(const struct stat& folder);

// A listing is also kept in the folder's alias file, when its aliases are
// stored as it is read (on a first run, above all): one file a folder, not
// two. That store's magic (AliasStore.h), and its body: the stamp, the
// number of entries and each entry: a code, its 8.3 name and its host name
// ('F', 'D', 'O', 'L' as in a snapshot; 'f', 'd', 'o', 'l' the same kinds
// named by a stored alias; 'A' a stored alias of a name the listing lacks).
constexpr std::string_view kMagicWithListing = "GVDOSNM3";
// The body for the listing named with these stored aliases (sorted, as a
// store is written); empty when they are not the listing's.
std::string StoredListingBody(const SnapshotStamp& stamp, const Listing& listing, const AliasPairs& aliases);
// The stored aliases of such a body, in order; false when it is damaged.
bool PairsOfStoredListing(std::string_view body, AliasPairs& pairs);
// Fills the listing from hostDir's alias file when it holds the folder's
// listing under this stat's stamp. Either way snapshotStamp is set to the
// stamp a snapshot of the folder would need (StampOf, from the alias file
// as opened here). When the listing is not taken, aliasBytes (if given)
// holds the alias file as read, empty when it could not be: the folder is
// then named from it without reading it again (AliasesOf).
bool LoadStoredListing(const std::string& storeFolder, const std::string& hostDir, const struct stat& folder,
                       Listing& listing, SnapshotStamp& snapshotStamp, std::string* aliasBytes = nullptr);

// Fills the listing's names, entries and indexes from hostDir's snapshot;
// false, leaving the listing empty, when there is none for this stamp or it
// is damaged.
bool LoadSnapshot(const std::string& storeFolder, const std::string& hostDir, const SnapshotStamp& stamp,
                  Listing& listing);
// The same under the stamp of hostDir, whose stat is given, with its alias
// file as it is now: the alias file looked at only once a snapshot is found.
bool LoadSnapshot(const std::string& storeFolder, const std::string& hostDir, const struct stat& folder,
                  Listing& listing);

// Whether the folder open as dirFd lies on a file system whose folders are
// stamped on every change.
bool SnapshotsHold(int dirFd);

// Keeps the named listing as hostDir's snapshot, written as WriteStoreFile
// writes a store; nothing is kept when it cannot be written.
void SaveSnapshot(const std::string& storeFolder, const std::string& hostDir, const SnapshotStamp& stamp,
                  const Listing& listing);

}  // namespace platform::dos

#endif
