// Reading a file the platform reads for itself (the drive settings, profiles,
// the stored 8.3 aliases): only a regular file, opened without blocking, and
// never more than a cap, so that a FIFO, a device or a huge file named like
// one can neither stall the start nor fill the memory (the opening itself is
// GuardedOpen.h's).
#ifndef GLYVANT_PLATFORM_FILES_GUARDED_READ_H
#define GLYVANT_PLATFORM_FILES_GUARDED_READ_H

#include <cstddef>
#include <string>

namespace platform {

enum class GuardedRead {
    Ok,          // bytes hold the whole file
    Missing,     // no such file (or a folder on the way is missing)
    NotRegular,  // a folder, FIFO, device or socket: not opened for reading
    TooLarge,    // larger than the cap: nothing read
    Failed,      // exists but cannot be read (no permission, read error)
};

// Reads the whole of hostPath into bytes (cleared on any outcome but Ok).
// A symbolic link is followed; what it leads to must be a regular file.
GuardedRead ReadGuarded(const std::string& hostPath, size_t cap, std::string& bytes);

}  // namespace platform

#endif
