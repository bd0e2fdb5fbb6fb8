#include "files/GuardedOpen.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

GuardedFile::~GuardedFile() {
    if (fd_ >= 0) close(fd_);
}

GuardedFile::GuardedFile(GuardedFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), info_(other.info_) {}

GuardedFile& GuardedFile::operator=(GuardedFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        info_ = other.info_;
    }
    return *this;
}

GuardedRead OpenGuarded(const std::string& hostPath, size_t cap, GuardedFile& file) {
    file = GuardedFile();
    // Non-blocking: opening a FIFO for reading would otherwise wait for a writer.
    GuardedFile opened;
    opened.fd_ = open(hostPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (opened.fd_ < 0) return (errno == ENOENT || errno == ENOTDIR) ? GuardedRead::Missing : GuardedRead::Failed;
    if (fstat(opened.fd_, &opened.info_) != 0) return GuardedRead::Failed;
    if (!S_ISREG(opened.info_.st_mode)) return GuardedRead::NotRegular;
    if (opened.info_.st_size < 0 || static_cast<unsigned long long>(opened.info_.st_size) > cap)
        return GuardedRead::TooLarge;
    file = std::move(opened);
    return GuardedRead::Ok;
}

namespace {

// Up to `capacity` bytes of the file from `offset` into `buffer`; the count
// read (less when the file shrank meanwhile), or -1 on an error.
long ReadFrom(int fd, size_t offset, char* buffer, size_t capacity) {
    size_t got = 0;
    while (got < capacity) {
        // pread: from the offset asked, whoever read the descriptor before.
        ssize_t n = pread(fd, buffer + got, capacity - got, static_cast<off_t>(offset + got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;  // shrunk meanwhile
        got += static_cast<size_t>(n);
    }
    return static_cast<long>(got);
}

long ReadWhole(int fd, char* buffer, size_t capacity) { return ReadFrom(fd, 0, buffer, capacity); }

}  // namespace

GuardedRead ReadOpened(const GuardedFile& file, std::string& bytes) {
    bytes.clear();
    if (file.fd_ < 0) return GuardedRead::Failed;
    std::string buffer(static_cast<size_t>(file.info_.st_size), '\0');
    long got = ReadWhole(file.fd_, &buffer[0], buffer.size());
    if (got < 0) return GuardedRead::Failed;
    buffer.resize(static_cast<size_t>(got));
    bytes = std::move(buffer);
    return GuardedRead::Ok;
}

GuardedRead ReadOpened(const GuardedFile& file, std::unique_ptr<unsigned char[]>& bytes, size_t& size) {
    bytes.reset();
    size = 0;
    if (file.fd_ < 0) return GuardedRead::Failed;
    const size_t capacity = static_cast<size_t>(file.info_.st_size);
    std::unique_ptr<unsigned char[]> buffer(new unsigned char[capacity > 0 ? capacity : 1]);
    long got = ReadWhole(file.fd_, reinterpret_cast<char*>(buffer.get()), capacity);
    if (got < 0) return GuardedRead::Failed;
    bytes = std::move(buffer);
    size = static_cast<size_t>(got);
    return GuardedRead::Ok;
}

long ReadOpenedAt(const GuardedFile& file, size_t offset, unsigned char* into, size_t count) {
    if (file.fd_ < 0) return -1;
    return ReadFrom(file.fd_, offset, reinterpret_cast<char*>(into), count);
}

}  // namespace platform
