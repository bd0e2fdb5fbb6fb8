#include "dos/AliasStore.h"

#include "DriveMap.h"
#include "ListingSnapshot.h"
#include "StoreFile.h"
#include "files/GuardedRead.h"
#include "files/TempNames.h"
#include "trace/FileSteps.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::dos {
namespace {

// "GVDOSNM2" in a checked frame (StoreFile.h), the body alias and host name
// pairs, each string ended by a NUL: host names hold any byte but NUL and
// "/". "GVDOSNM3" in the same frame holds the folder's named listing as well
// (ListingSnapshot.h), its pairs those entries named by a stored alias. The
// stores of earlier versions, "GVDOSNM1", the folder's path and the pairs
// without length and checksum, are still read.
constexpr std::string_view kMagic = "GVDOSNM2";
constexpr std::string_view kMagicWithoutChecksum = "GVDOSNM1";
// A folder of some hundred thousand long names; a larger list is not kept.
constexpr size_t kMaxStoreBytes = 8 * 1024 * 1024;

// FNV-1a: the same folder gets the same file in every process.
uint64_t HashOf(std::string_view text) {
    uint64_t hash = 14695981039346656037ull;
    for (char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace

// 44 bits of the hash as a valid 8.3 name ("0123abcd.ef0"), which the DOS
// view shows as it is, should anyone list the store's folder.
std::string AliasFile(const std::string& storeFolder, const std::string& hostDir) {
    static const char hex[] = "0123456789abcdef";
    uint64_t hash = HashOf(hostDir);
    std::string file;
    file.reserve(storeFolder.size() + 13);
    file.append(storeFolder).append("/00000000.000");
    char* name = &file[storeFolder.size() + 1];
    for (int i = 0; i < 8; ++i) name[i] = hex[(hash >> (60 - 4 * i)) & 15];
    for (int i = 0; i < 3; ++i) name[9 + i] = hex[(hash >> (28 - 4 * i)) & 15];
    return file;
}

namespace {

// The next NUL-ended string of bytes from pos; false at the end or when
// the last string lacks its NUL.
bool NextString(std::string_view bytes, size_t& pos, std::string_view& text) {
    size_t end = bytes.find('\0', pos);
    if (end == std::string_view::npos) return false;
    text = bytes.substr(pos, end - pos);
    pos = end + 1;
    return true;
}

void MakeFolder(const std::string& path) {
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        mkdir(path.substr(0, slash).c_str(), 0777);
    mkdir(path.c_str(), 0777);
}


// The alias files this process wrote or named entries from since it last
// committed them: they may not be on the disk yet.
std::vector<std::string>& Uncommitted() {
    static std::vector<std::string> files;
    return files;
}

void Remember(const std::string& file) {
    std::vector<std::string>& files = Uncommitted();
    for (const std::string& known : files)
        if (known == file) return;
    files.push_back(file);
}

bool Unlink(const std::string& file) {
    steps::Before(steps::Step::Unlink, file);
    return unlink(file.c_str()) == 0;
}

// The pairs of a store of any form, in the stored order; false when it is
// another folder's, or cut or damaged.
bool ReadPairs(std::string_view bytes, const std::string& hostDir, AliasPairs& pairs) {
    std::string_view body;
    if (FramedBody(bytes, kMagicWithListing, hostDir, body)) return PairsOfStoredListing(body, pairs);
    size_t pos = 0;
    std::string_view magic, folder, alias, host;
    if (FramedBody(bytes, kMagic, hostDir, body)) {
        bytes = body;
    } else if (!NextString(bytes, pos, magic) || magic != kMagicWithoutChecksum || !NextString(bytes, pos, folder) ||
               folder != hostDir) {
        return false;  // no store, or a hash twin's file
    }
    pairs.reserve(bytes.size() / 24);  // a first guess: a pair of long names takes more
    while (NextString(bytes, pos, alias) && NextString(bytes, pos, host)) pairs.emplace_back(host, alias);
    return pos == bytes.size();  // else cut short
}

}  // namespace

std::string AliasStoreFolder() { return GlyvantDataDir() + "/dosnames"; }

void LoadAliases(const std::string& storeFolder, const std::string& hostDir, StoredAliases& stored) {
    if (ReadGuarded(AliasFile(storeFolder, hostDir), kMaxStoreBytes, stored.bytes) != GuardedRead::Ok) stored.bytes.clear();
    AliasesOf(storeFolder, hostDir, stored);
}

void AliasesOf(const std::string& storeFolder, const std::string& hostDir, StoredAliases& stored) {
    stored.aliases.clear();
    if (stored.bytes.empty()) return;
    if (!ReadPairs(stored.bytes, hostDir, stored.aliases)) stored.aliases.clear();  // trust none of it
    // Another process may have written it unflushed: what this one commits
    // waits for it too.
    if (!stored.aliases.empty()) Remember(AliasFile(storeFolder, hostDir));
}

bool SaveAliases(const std::string& storeFolder, const std::string& hostDir, const AliasPairs& aliases,
                 std::string_view listingBody) {
    std::string file = AliasFile(storeFolder, hostDir);
    if (aliases.empty()) return Unlink(file) || errno == ENOENT;
    std::string pairs;
    if (listingBody.empty()) {
        size_t size = 0;
        for (const auto& [host, alias] : aliases) size += host.size() + alias.size() + 2;
        pairs.reserve(size);
        for (const auto& [host, alias] : aliases) pairs.append(alias).append(1, '\0').append(host).append(1, '\0');
    }
    std::string bytes = listingBody.empty() ? FramedStore(kMagic, hostDir, pairs)
                                            : FramedStore(kMagicWithListing, hostDir, listingBody);
    if (bytes.size() > kMaxStoreBytes) return false;
    // A folder's first store is not flushed: it is made durable only when
    // something that could name its aliases is (CommitAliases). One that
    // replaces a store is on the disk before its rename: the old one may be
    // committed and named by a durable file, and a crash must not leave an
    // empty or torn list under its name, which would move every alias of
    // the folder.
    if (!WriteStoreFile(file, bytes, /*flushReplacement=*/true)) return false;
    Remember(file);
    return true;
}

void CommitAliases() {
    std::vector<std::string>& files = Uncommitted();
    std::vector<std::string> folders;
    for (const std::string& file : files) {
        int fd = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;  // replaced or gone since: its successor was remembered
        steps::Before(steps::Step::Fsync, file);
        fdatasync(fd);
        close(fd);
        std::string folder = file.substr(0, file.rfind('/'));
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    }
    files.clear();
    for (const std::string& folder : folders) {  // the renames that gave them their names
        int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) continue;
        steps::Before(steps::Step::Fsync, folder);
        fsync(fd);
        close(fd);
    }
}

void AliasesInUse(const std::string& storeFolder, const std::string& hostDir) {
    Remember(AliasFile(storeFolder, hostDir));
}

AliasStoreLock::AliasStoreLock(const std::string& storeFolder) {
    fd_ = open(storeFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0 && errno == ENOENT) {
        MakeFolder(storeFolder);
        fd_ = open(storeFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (fd_ < 0) return;
    while (flock(fd_, LOCK_EX) != 0) {
        if (errno == EINTR) continue;
        close(fd_);  // a folder that cannot be locked cannot be shared safely
        fd_ = -1;
        return;
    }
}

AliasStoreLock::~AliasStoreLock() {
    if (fd_ >= 0) close(fd_);  // closing releases the lock
}

}  // namespace platform::dos
