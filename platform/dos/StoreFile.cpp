#include "StoreFile.h"

#include "base/WriteWhole.h"
#include "files/TempNames.h"
#include "trace/FileSteps.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace platform::dos {
namespace {

bool Unlink(const std::string& file) {
    steps::Before(steps::Step::Unlink, file);
    return unlink(file.c_str()) == 0;
}

enum class Made { Exists, Not, Cut, Written };

// Creates file, which must not exist, and writes bytes into it.
Made WriteNew(const std::string& file, const std::string& bytes, bool flush) {
    steps::Before(steps::Step::Create, file);
    int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return errno == EEXIST ? Made::Exists : Made::Not;
    steps::Before(steps::Step::Write, file);
    bool written = WriteWhole(fd, bytes);
    if (flush) {
        steps::Before(steps::Step::Fsync, file);
        written = written && fdatasync(fd) == 0;
    }
    return close(fd) == 0 && written ? Made::Written : Made::Cut;
}

}  // namespace

bool WriteStoreFile(const std::string& file, const std::string& bytes, bool flushReplacement) {
    // Most often on a first run, when the data folder is new: a rename
    // costs more than the write itself.
    Made made = WriteNew(file, bytes, false);
    if (made == Made::Cut) Unlink(file);
    if (made != Made::Exists) return made == Made::Written;
    // The data folder is swept at every start: no record of the temporary needed.
    std::string temp = TempNameFor(file);
    made = WriteNew(temp, bytes, flushReplacement);
    if (made == Made::Written) {
        steps::Before(steps::Step::Rename, file);
        if (rename(temp.c_str(), file.c_str()) == 0) return true;
    }
    if (made != Made::Not) Unlink(temp);
    return false;
}

uint64_t StoreChecksum(std::string_view bytes) {
    constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
    uint64_t sum = bytes.size();
    size_t pos = 0;
    for (; pos + 8 <= bytes.size(); pos += 8) {
        uint64_t word;
        std::memcpy(&word, bytes.data() + pos, 8);
        sum = (sum ^ word) * kMultiplier;
        sum ^= sum >> 31;
    }
    for (; pos < bytes.size(); ++pos) sum = (sum ^ static_cast<unsigned char>(bytes[pos])) * kMultiplier;
    return sum ^ (sum >> 29);
}

std::string FramedStore(std::string_view magic, const std::string& hostDir, std::string_view body) {
    std::string bytes;
    bytes.reserve(magic.size() + hostDir.size() + 18 + body.size());
    bytes.append(magic).append(1, '\0').append(hostDir).append(1, '\0');
    uint64_t length = body.size(), checksum = StoreChecksum(body);
    bytes.append(reinterpret_cast<const char*>(&length), sizeof length);
    bytes.append(reinterpret_cast<const char*>(&checksum), sizeof checksum);
    return bytes.append(body);
}

bool FramedBody(std::string_view bytes, std::string_view magic, const std::string& hostDir, std::string_view& body) {
    size_t folderAt = magic.size() + 1, bodyAt = folderAt + hostDir.size() + 1 + 16;
    if (bytes.size() < bodyAt || bytes.compare(0, magic.size(), magic) != 0 || bytes[magic.size()] != '\0' ||
        bytes.compare(folderAt, hostDir.size(), hostDir) != 0 || bytes[folderAt + hostDir.size()] != '\0')
        return false;
    uint64_t length = 0, checksum = 0;
    std::memcpy(&length, bytes.data() + bodyAt - 16, sizeof length);
    std::memcpy(&checksum, bytes.data() + bodyAt - 8, sizeof checksum);
    body = bytes.substr(bodyAt);
    return length == body.size() && StoreChecksum(body) == checksum;
}

}  // namespace platform::dos
