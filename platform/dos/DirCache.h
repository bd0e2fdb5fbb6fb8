// Cached listings of host folders under their 8.3 names. A listing is read
// once and reused until the host reports a change in the folder (inotify), so
// resolving a path costs no system call at all while nothing changes. Where
// the host cannot watch a folder, the listing is validated by the folder's
// stat identity and modification time instead. A one-shot tool may ask to
// keep listings as first read, with no watching at all.
#ifndef GLYVANT_PLATFORM_DIR_CACHE_H
#define GLYVANT_PLATFORM_DIR_CACHE_H

#include "NameIndex.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <sys/stat.h>
#include <sys/types.h>

namespace platform::dos {

enum class EntryKind {
    File,       // a regular file
    Directory,  // a folder
    Other,      // FIFO, device, socket: never opened
    Link,       // a symbolic link: what it leads to is looked at on use (LinkFollower)
    Outside,    // a link out of the drive's folder, or to nothing: what LinkFollower may answer
};

// A symbolic link's last confinement check: whether its target lay inside
// the drive, for which target, drive and generation of the cache.
struct LinkCheck {
    unsigned long generation = 0;
    size_t root = 0;  // the drive root's number in the cache
    dev_t device = 0;
    ino_t inode = 0;
    bool inside = false;
    bool made = false;
};

// What is known of a symbolic link once followed: its text, read once (a
// link is never changed in place: a new one is a new entry), the folder the
// text leads into and the name there, and its last confinement check. The
// texts lie in the listing's link texts, each ended by a NUL.
struct LinkState {
    bool followed = false;
    bool textRead = false;
    bool inOwnFolder = false;  // a text without a folder: the link's own
    uint32_t textAt = 0;
    uint32_t nameAt = 0;       // the name the text leads to, in the link texts
    uint32_t folderAt = 0;     // the folder it lies in, in the link texts; size 0: none
    uint32_t folderSize = 0;
    ino_t inode = 0;           // the link's own, from the folder's reading; 0: unknown
    LinkCheck check;
};

struct Listing;

// The states of the links of a folder's listing that the cache forgot on a
// change the host reported, for the folder's next listing: a link's text
// never changes, so one listed again under the same name and inode is not
// read again. Each change reported by name since takes that name out.
struct KeptLinks {
    struct Link {
        std::string name;
        LinkState state;  // its texts in the texts below
    };
    std::vector<Link> links;  // in the byte order of the names
    std::string texts;

    // The states of listing's links that were followed or whose text was read.
    static KeptLinks Of(const Listing& listing);
    void Drop(std::string_view name);
    // Gives listing's links (just read, with their inodes) the kept states of the same links.
    void GiveTo(Listing& listing) const;
};

// An 8.3 name held in place (12 characters at most): a listing of a
// thousand entries allocates nothing for them.
class DosName {
public:
    static constexpr size_t kMax = 12;
    void Assign(std::string_view name) {
        size_ = static_cast<unsigned char>(std::min(name.size(), kMax));
        std::memcpy(text_, name.data(), size_);
    }
    void Clear() { size_ = 0; }
    bool empty() const { return size_ == 0; }
    size_t size() const { return size_; }
    std::string_view View() const { return {text_, size_}; }
    operator std::string_view() const { return View(); }

private:
    char text_[kMax];
    unsigned char size_ = 0;
};

struct DirEntry {
    std::string_view host;  // the host entry's own name, NUL-ended in its listing's names
    DosName dos;            // 8.3 name, upper case
    EntryKind kind;
};

struct Listing {
    std::string names;              // the bytes holding every host name, each ended by a NUL
    std::vector<DirEntry> entries;  // in the byte order of the host names, new ones at the end
    // Host name -> index in entries; 8.3 name -> index in entries: every
    // path component resolved is one lookup in one of them.
    NameIndex byHost;
    NameIndex byDos;
    dev_t device = 0;
    ino_t inode = 0;
    timespec modified{};
    bool watched = false;  // the host reports changes, or listings are kept: reuse without a stat
    // Read from the folder with no stored alias for it, and every entry under
    // its own 8.3 name: a file of an 8.3 name the platform makes or removes
    // changes nothing else, so the listing can take it in place.
    bool ownNamesOnly = false;
    bool trusted = false;  // unwatched: read late enough after the last change
    mutable size_t lastFound = 0;  // the entry the last lookup found
    // What the links among the entries lead to: a state per entry, made
    // when the first link is followed (LinkFollower), and their texts.
    mutable std::vector<LinkState> links;
    mutable std::string linkTexts;

    Listing() = default;
    // The entries view the names where they lie: a listing stays where it
    // was made (the cache holds it by pointer).
    Listing(const Listing&) = delete;
    Listing& operator=(const Listing&) = delete;

    // Each looks at the entry last found (and, for a host name, the one
    // after it) before the index: a tool going through a folder's files in
    // order, translating each file's host path and then opening its DOS
    // path, finds every entry where its last lookup left off.
    const DirEntry* Find(std::string_view dosName) const;
    const DirEntry* FindHost(std::string_view hostName) const;
    // The name functions of the two indexes.
    std::string_view HostOf(size_t i) const { return entries[i].host; }
    std::string_view DosOf(size_t i) const { return entries[i].dos; }
};

enum class ListStatus { Ok, Missing, NotFolder, Unreadable };

class DirCache {
public:
    // Takes in the changes the host reported since the last call; call once
    // before a series of Get calls.
    void Sync();
    // Counts the changes the host reported and every listing forgotten or
    // replaced, so that caches derived from the listings (or pointing at
    // them) can tell they may be stale.
    unsigned long Generation() const { return generation_; }
    // The same, less the files the platform made or removed in place: what
    // no folder path's resolution depends on, so what resolves to a folder
    // holds while this number stands.
    unsigned long FolderGeneration() const { return generation_ - filesInPlace_; }
    // A view (dos::CallView) holds from OpenView to its CloseView; views
    // nest. Inside one, the host's news are read at the first Sync only, and
    // StatInView takes each path's status once.
    void OpenView() { ++views_; }
    void CloseView();
    // stat(2) of path, taken once in a view (and forgotten as soon as the
    // platform changes a folder); outside one, always taken.
    bool StatInView(const std::string& path, struct stat& info);
    // The listing of hostDir. Null with the reason when the folder cannot be
    // listed.
    const Listing* Get(const std::string& hostDir, ListStatus& status);
    // A listing the cache holds and may use without a look at the host, or
    // one read now for a folder it does not hold; never one replaced, so the
    // listings a caller holds stay. Null when neither is at hand.
    const Listing* Known(const std::string& hostDir);
    // The listing the cache holds for hostDir when the host reports its
    // changes (or listings are kept); null otherwise. Reads nothing.
    const Listing* Watched(const std::string& hostDir) const;
    // A number for a drive's root, the same for the same root for as long as
    // the cache lives: a link's check names the drive it was made for.
    size_t RootNumber(const std::string& driveRoot);
    void Invalidate(const std::string& hostDir);
    // The platform made a regular file, or removed one, in hostDir. A watched
    // listing of own names takes an 8.3 name in place, and the host's report
    // of the change is then expected, not taken as news; any other change
    // (or report) forgets the listing as Invalidate does.
    void FileMade(const std::string& hostDir, std::string_view name);
    void FileRemoved(const std::string& hostDir, std::string_view name);
    // Forgets every listing and stops watching; listings are watched again.
    void Clear();
    // From now on a folder's listing, once read, is kept for the rest of the
    // process: no watch is set up and no later lookup costs a system call.
    // Changes made through the platform still invalidate what they touch;
    // changes made by others after a folder was listed go unseen. For tools
    // that read what exists when they start.
    void KeepListings() { keep_ = true; }

private:
    unsigned long generation_ = 0;
    unsigned long filesInPlace_ = 0;  // of generation_, the own files made or removed in place
    int views_ = 0;
    bool viewSynced_ = false;  // the open view has read the news
    struct Status {
        std::string path;
        bool found;
        struct stat info;
    };
    std::vector<Status> statuses_;  // taken in the open view
    bool keep_ = false;
    int notify_ = -2;  // inotify descriptor; -2 not yet opened, -1 unavailable
    std::unordered_map<int, std::vector<std::string>> watches_;  // watch -> folders
    std::unordered_map<std::string, std::unique_ptr<Listing>> listings_;
    std::string storeFolder_;  // of the stored aliases; found on first listing
    // Changes taken in place whose reports have not come yet, per folder, in
    // the order they were made.
    struct Expected {
        std::string name;
        bool made;  // made, or removed
    };
    std::unordered_map<std::string, std::deque<Expected>> expected_;
    // The folder's listing where it can take an own-name change in place.
    Listing* InPlace(const std::string& hostDir);
    // Whether a report is the next change this process made in the folder.
    bool TakeExpected(const std::string& hostDir, std::string_view name, uint32_t mask);

    bool Watch(const std::string& hostDir);
    void Forget(const std::string& hostDir, bool withSubfolders);
    std::vector<std::string> roots_;  // the drive roots links were checked against
    std::unordered_map<std::string, KeptLinks> keptLinks_;  // by folder, of forgotten listings
};

// Joins a host folder and an entry name ("/" + "etc" is "/etc").
std::string JoinHost(const std::string& dir, std::string_view name);
// True when the link's target (after every link) lies in driveRoot, as the
// host resolves it.
bool InsideDrive(const std::string& hostPath, const std::string& driveRoot);

}  // namespace platform::dos

#endif
