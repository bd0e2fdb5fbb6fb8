#include "kernel/ProfileCache.h"

#include "files/GuardedOpen.h"
#include "kernel/MachineReset.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <deque>

#include <sys/stat.h>

namespace platform::kernel {
namespace {

// WIN.INI and the few private profiles a program uses at a time.
constexpr size_t kKeptProfiles = 4;

// What the file was when read; two reads with equal stamps read the same bytes.
struct Stamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    struct timespec modified {};
    struct timespec changed {};
};

bool SameTime(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool Before(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

bool SameStamp(const Stamp& a, const Stamp& b) {
    if (a.exists != b.exists) return false;
    if (!a.exists) return true;
    return a.device == b.device && a.inode == b.inode && a.size == b.size && SameTime(a.modified, b.modified) &&
           SameTime(a.changed, b.changed);
}

Stamp StampOf(const struct stat& info) {
    return Stamp{true, info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}

// The file's stamp as the path names it now; false when it cannot be taken
// (then the file is read to find out why).
bool CurrentStamp(const std::string& host, Stamp& stamp) {
    struct stat info;
    if (stat(host.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode)) return false;
        stamp = StampOf(info);
        return true;
    }
    stamp = Stamp{};
    return errno == ENOENT;
}

// The clock file times are taken from, at its coarsest.
struct timespec FileClock() {
    struct timespec now {};
    clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return now;
}

struct Kept {
    std::string host;
    Stamp stamp;
    // The stamp can be trusted: the file's times were older than the clock
    // when it was read, so any later write gives it other times.
    bool settled = false;
    std::string bytes;
    std::shared_ptr<const IniDocument> doc;
};

// Most recently used first.
std::deque<Kept>& Profiles() {
    static std::deque<Kept> kept;
    return kept;
}

std::deque<Kept>::iterator Find(const std::string& host) {
    auto& kept = Profiles();
    return std::find_if(kept.begin(), kept.end(), [&](const Kept& k) { return k.host == host; });
}

void ToFront(std::deque<Kept>::iterator entry) {
    std::rotate(Profiles().begin(), entry, std::next(entry));
}

void Keep(Kept entry) {
    auto& kept = Profiles();
    auto old = Find(entry.host);
    if (old != kept.end()) kept.erase(old);
    kept.push_front(std::move(entry));
    if (kept.size() > kKeptProfiles) kept.pop_back();
}

// Reads the file, reusing the document parsed last from the same bytes.
std::shared_ptr<const IniDocument> ReadAndKeep(const std::string& host, ProfileRead& read) {
    const struct timespec clock = FileClock();
    GuardedFile file;
    std::string bytes;
    GuardedRead got = OpenGuarded(host, kMaxProfileBytes, file);
    if (got == GuardedRead::Ok) got = ReadOpened(file, bytes);
    read = ToProfileRead(got);
    auto old = Find(host);
    if (read != ProfileRead::Ok && read != ProfileRead::Missing) {
        if (old != Profiles().end()) Profiles().erase(old);
        return nullptr;
    }
    Kept entry{host, Stamp{}, true, std::move(bytes), nullptr};
    if (read == ProfileRead::Ok) {
        entry.stamp = StampOf(file.Info());
        entry.settled = Before(entry.stamp.modified, clock) && Before(entry.stamp.changed, clock);
    }
    if (old != Profiles().end() && old->bytes == entry.bytes) entry.doc = old->doc;
    if (!entry.doc) entry.doc = std::make_shared<const IniDocument>(IniDocument::Parse(entry.bytes));
    std::shared_ptr<const IniDocument> doc = entry.doc;
    Keep(std::move(entry));
    return doc;
}

const bool kForgottenAtReset = AtMachineReset(ForgetProfiles);

// The kept entry of host when the file's stamp shows it unchanged, moved to
// the front; the end of the list when the file must be read.
std::deque<Kept>::iterator Confirmed(const std::string& host) {
    auto kept = Find(host);
    Stamp now;
    if (kept == Profiles().end() || !kept->settled || !CurrentStamp(host, now) || !SameStamp(now, kept->stamp))
        return Profiles().end();
    ToFront(kept);
    return Profiles().begin();
}

}  // namespace

std::shared_ptr<const IniDocument> ProfileDocument(const std::string& host, ProfileRead& read) {
    auto kept = Confirmed(host);
    if (kept == Profiles().end()) return ReadAndKeep(host, read);
    read = kept->stamp.exists ? ProfileRead::Ok : ProfileRead::Missing;
    return kept->doc;
}

std::shared_ptr<const IniDocument> ConfirmedProfileDocument(const std::string& host) {
    auto kept = Confirmed(host);
    return kept == Profiles().end() ? nullptr : kept->doc;
}

std::vector<std::pair<std::string, std::string>> ProfileEntries(const std::string& file, const std::string& section) {
    ProfileLocation where = LocateProfile(file);
    if (where.error != 0) return {};
    ProfileRead read;
    std::shared_ptr<const IniDocument> doc = ProfileDocument(where.host, read);
    return doc ? doc->Entries(section) : std::vector<std::pair<std::string, std::string>>{};
}

void KeepWrittenProfile(const std::string& host, const std::string& bytes, IniDocument doc) {
    Keep(Kept{host, Stamp{}, false, bytes, std::make_shared<const IniDocument>(std::move(doc))});
}

void ForgetProfiles() {
    (void)kForgottenAtReset;
    Profiles().clear();
}

}  // namespace platform::kernel
