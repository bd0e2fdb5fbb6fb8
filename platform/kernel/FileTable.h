// The task's DOS file handles: each open file's host descriptor, position,
// access and sharing, so that sharing is honoured within the process.
#ifndef GLYVANT_PLATFORM_FILE_TABLE_H
#define GLYVANT_PLATFORM_FILE_TABLE_H

#include <string>
#include <vector>

#include <sys/types.h>

namespace platform::kernel {

// A byte range a handle holds locked (DOS function 5Ch).
struct LockedRegion {
    unsigned long long offset = 0;
    unsigned long long length = 0;
};

struct OpenFile {
    int fd = -1;
    long long position = 0;  // served by pread/pwrite: seeking needs no system call
    int access = 0;          // OF_READ, OF_WRITE or OF_READWRITE
    int share = 0;           // the OF_SHARE_ bits
    bool identified = false;  // device and inode known (fetched when first needed)
    dev_t device = 0;
    ino_t inode = 0;
    std::string dos;          // canonical DOS path, for the trace
    std::vector<LockedRegion> locks;  // released on the host with the descriptor's close
};

// The open file behind a handle; null for a handle that is not open.
OpenFile* FindFile(int handle);
// Whether the new open may join the opens already there (identifying the
// files involved; a file that cannot be identified is refused).
bool SharingAllows(OpenFile& file);
// True while any handle has this host file open.
bool IsOpen(dev_t device, ino_t inode);
// Stores file under the lowest free handle; -1 (file untouched) when every
// handle is taken.
int AddFile(OpenFile&& file);
// Closes the descriptor and frees the handle; false for a handle not open.
bool RemoveFile(int handle);
// Closes every open file (machine reset).
void CloseAllFiles();

}  // namespace platform::kernel

#endif
