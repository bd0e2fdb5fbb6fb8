// How the DOS view writes its files in the data folder (alias stores and
// listing snapshots): a file the folder lacks is made in place, in one write
// and without a temporary to rename, as every such file carries its own
// length and checksum and a cut one is never read as whole; one that exists
// is replaced through a temporary renamed over it, so that readers see the
// old file or the new.
#ifndef GLYVANT_PLATFORM_DOS_STORE_FILE_H
#define GLYVANT_PLATFORM_DOS_STORE_FILE_H

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::dos {

// Writes bytes as file. A replacement is flushed to the disk before its
// rename when flushReplacement is set. False when it cannot be written; a
// file that stood there is then left as it was, and no cut file is left by
// this process unless it is killed.
bool WriteStoreFile(const std::string& file, const std::string& bytes, bool flushReplacement);

// A checksum of bytes, eight at a time: a byte damaged anywhere, even into
// another valid name, shows.
uint64_t StoreChecksum(std::string_view bytes);

// The frame of a checked store: its magic and the folder's path, each ended
// by a NUL, then the length and checksum of the body (eight bytes each, this
// machine's own order: the file never leaves it), then the body.
std::string FramedStore(std::string_view magic, const std::string& hostDir, std::string_view body);
// The body of a framed store of hostDir with this magic; false for another
// magic or folder, or a body cut or damaged.
bool FramedBody(std::string_view bytes, std::string_view magic, const std::string& hostDir, std::string_view& body);

}  // namespace platform::dos

#endif
