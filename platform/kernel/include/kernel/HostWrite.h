// Writing to host files as the platform's own files (profiles, font
// resources, copies put in place) are written: a whole buffer, where an
// injected write fault or a full disk fails the write before a byte lands and
// interrupted writes are resumed; and the flushes that make a file, or a
// change of a folder's entries, last through a power cut.
#ifndef GLYVANT_PLATFORM_HOST_WRITE_H
#define GLYVANT_PLATFORM_HOST_WRITE_H

#include <string>

namespace platform {

bool WriteAllToHost(int fd, const std::string& bytes);

// fsync of an open file: its bytes are on the disk before it gets its name.
bool SyncHostFile(int fd);

// fsync of a folder, after a file was created, linked, renamed or removed in
// it, so that the change of its entries is on the disk too. False when the
// folder cannot be opened or flushed; the change itself stands either way.
bool SyncHostFolder(const std::string& hostDir);

}  // namespace platform

#endif
