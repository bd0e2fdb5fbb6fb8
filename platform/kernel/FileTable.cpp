#include "FileTable.h"

#include <windows.h>

#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace platform::kernel {
namespace {

// DOS hands out 0 to 4 to the standard devices; a task's files start at 5.
constexpr int kFirstHandle = 5;
constexpr int kMaxHandles = 255;

std::vector<OpenFile>& Table() {
    static std::vector<OpenFile>* table = new std::vector<OpenFile>(kMaxHandles);
    return *table;
}

int openCount = 0;  // so that a lone open skips the table

bool Reads(int access) { return access == OF_READ || access == OF_READWRITE; }
bool Writes(int access) { return access == OF_WRITE || access == OF_READWRITE; }

bool DeniesRead(int share) { return share == OF_SHARE_EXCLUSIVE || share == OF_SHARE_DENY_READ; }
bool DeniesWrite(int share) { return share == OF_SHARE_EXCLUSIVE || share == OF_SHARE_DENY_WRITE; }

// One process may open a file in compatibility mode as often as it likes;
// compatibility mode next to any sharing mode is refused, as DOS's SHARE
// refuses it. Between sharing modes each side's denials are checked against
// the other side's access.
bool Compatible(const OpenFile& old, int access, int share) {
    bool oldCompat = old.share == OF_SHARE_COMPAT;
    bool newCompat = share == OF_SHARE_COMPAT;
    if (oldCompat || newCompat) return oldCompat && newCompat;
    if ((DeniesRead(old.share) && Reads(access)) || (DeniesWrite(old.share) && Writes(access))) return false;
    return !((DeniesRead(share) && Reads(old.access)) || (DeniesWrite(share) && Writes(old.access)));
}

// Identity is fetched only once a second file is open: a lone open costs no
// fstat.
bool Identify(OpenFile& file) {
    if (file.identified) return true;
    struct stat info;
    if (fstat(file.fd, &info) != 0) return false;
    file.device = info.st_dev;
    file.inode = info.st_ino;
    file.identified = true;
    return true;
}

}  // namespace

OpenFile* FindFile(int handle) {
    if (handle < kFirstHandle || handle >= kMaxHandles) return nullptr;
    OpenFile& file = Table()[handle];
    return file.fd >= 0 ? &file : nullptr;
}

bool SharingAllows(OpenFile& file) {
    if (openCount == 0) return true;
    for (OpenFile& old : Table()) {
        if (old.fd < 0) continue;
        if (!Identify(file) || !Identify(old)) return false;
        if (old.device == file.device && old.inode == file.inode && !Compatible(old, file.access, file.share))
            return false;
    }
    return true;
}

bool IsOpen(dev_t device, ino_t inode) {
    if (openCount == 0) return false;
    for (OpenFile& file : Table())
        if (file.fd >= 0 && Identify(file) && file.device == device && file.inode == inode) return true;
    return false;
}

int AddFile(OpenFile&& file) {
    for (int handle = kFirstHandle; handle < kMaxHandles; ++handle) {
        if (Table()[handle].fd >= 0) continue;
        Table()[handle] = std::move(file);
        ++openCount;
        return handle;
    }
    return -1;
}

bool RemoveFile(int handle) {
    OpenFile* file = FindFile(handle);
    if (!file) return false;
    close(file->fd);
    *file = OpenFile{};
    --openCount;
    return true;
}

void CloseAllFiles() {
    for (int handle = kFirstHandle; handle < kMaxHandles; ++handle) RemoveFile(handle);
}

}  // namespace platform::kernel
