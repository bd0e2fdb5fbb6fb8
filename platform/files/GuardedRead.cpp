#include "files/GuardedRead.h"

#include "files/GuardedOpen.h"

namespace platform {

GuardedRead ReadGuarded(const std::string& hostPath, size_t cap, std::string& bytes) {
    bytes.clear();
    GuardedFile file;
    GuardedRead opened = OpenGuarded(hostPath, cap, file);
    return opened == GuardedRead::Ok ? ReadOpened(file, bytes) : opened;
}

}  // namespace platform
