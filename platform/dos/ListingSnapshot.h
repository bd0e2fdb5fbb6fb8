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

#include <cstdint>
#include <string>

#include <sys/stat.h>

namespace platform::dos {

// What a snapshot was taken of: the folder's stat and its alias file's.
struct SnapshotStamp {
    uint64_t fields[10] = {};
    bool operator==(const SnapshotStamp& other) const;
};

// The stamp of hostDir, whose stat is given, with its alias file as it is now.
SnapshotStamp StampOf(const std::string& storeFolder, const std::string& hostDir, const struct stat& folder);

// Fills the listing's names, entries and indexes from hostDir's snapshot;
// false, leaving the listing empty, when there is none for this stamp or it
// is damaged.
bool LoadSnapshot(const std::string& storeFolder, const std::string& hostDir, const SnapshotStamp& stamp,
                  Listing& listing);

// Whether the folder open as dirFd lies on a file system whose folders are
// stamped on every change.
bool SnapshotsHold(int dirFd);

// Keeps the named listing as hostDir's snapshot (a temporary file renamed
// into place); nothing is kept when it cannot be written.
void SaveSnapshot(const std::string& storeFolder, const std::string& hostDir, const SnapshotStamp& stamp,
                  const Listing& listing);

}  // namespace platform::dos

#endif
