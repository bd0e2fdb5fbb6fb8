// Opening a file the platform reads for itself or hands to a library as
// bytes: only a regular file, opened without blocking, checked on the
// descriptor it opened and within a cap, so that what is read is what was
// checked, and a FIFO, a device or a huge file named like one can neither
// stall the program nor fill its memory.
#ifndef GLYVANT_PLATFORM_FILES_GUARDED_OPEN_H
#define GLYVANT_PLATFORM_FILES_GUARDED_OPEN_H

#include <cstddef>
#include <memory>
#include <string>

#include <sys/stat.h>

#include "files/GuardedRead.h"

namespace platform {

// An open regular file and its status as opened; closed with the object.
class GuardedFile {
public:
    GuardedFile() = default;
    ~GuardedFile();
    GuardedFile(GuardedFile&& other) noexcept;
    GuardedFile& operator=(GuardedFile&& other) noexcept;
    GuardedFile(const GuardedFile&) = delete;
    GuardedFile& operator=(const GuardedFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    // The status of the opened file (fstat), not of whatever the path names now.
    const struct stat& Info() const { return info_; }

private:
    friend GuardedRead OpenGuarded(const std::string&, size_t, GuardedFile&);
    friend GuardedRead ReadOpened(const GuardedFile&, std::string&);
    friend GuardedRead ReadOpened(const GuardedFile&, std::unique_ptr<unsigned char[]>&, size_t&);
    friend long ReadOpenedAt(const GuardedFile&, size_t, unsigned char*, size_t);
    int fd_ = -1;
    struct stat info_ {};
};

// Opens hostPath for reading (a symbolic link is followed; what it leads to
// must be a regular file of at most cap bytes). file is closed first, and is
// open afterwards only on Ok.
GuardedRead OpenGuarded(const std::string& hostPath, size_t cap, GuardedFile& file);

// Reads the opened file whole: the size it had when opened, so a file growing
// meanwhile cannot push the read past the cap (one shrunk gives what is left).
// bytes is cleared on any outcome but Ok.
GuardedRead ReadOpened(const GuardedFile& file, std::string& bytes);
// The same into a block left unfilled until the read fills it: a font file is
// read whole at every selection, and zeroing a string of its size first cost
// as much as the program's own work on the file. size is what was read.
GuardedRead ReadOpened(const GuardedFile& file, std::unique_ptr<unsigned char[]>& bytes, size_t& size);

// Up to count bytes of the opened file from offset, for a reader that takes
// only the parts it needs: the count read (less at the end of the file, or
// when it shrank since it was opened), or -1 on an error or a closed file.
long ReadOpenedAt(const GuardedFile& file, size_t offset, unsigned char* into, size_t count);

}  // namespace platform

#endif
