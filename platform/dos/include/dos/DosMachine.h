// The DOS view of the host's files, as the other platform modules use it:
// resolving DOS paths under the drive map, and telling the view that the
// platform itself changed a host folder.
#ifndef GLYVANT_PLATFORM_DOS_MACHINE_H
#define GLYVANT_PLATFORM_DOS_MACHINE_H

#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>

namespace platform::dos {

enum class Need {
    Existing,   // the whole path must exist (file or directory)
    Creatable,  // the folder must exist; the last component may be missing, and
                // then names a new host entry: its 8.3 name in lower case
};

enum class Kind {
    Missing,    // Creatable only: the last component names a new entry
    File,       // a regular file
    Directory,  // a folder (a drive's root included)
    Other,      // a FIFO, device or socket: never opened as a file
};

struct Resolved {
    int error = 0;     // 0, or the DOS error code (DOSERR_*) the call fails with
    std::string host;  // the host path when error is 0
    char drive = 0;    // the drive letter ('A' to 'Z') the path lies on
    std::string dos;   // the full, canonical DOS path ("C:\WINDOWS\WIN.INI")
    Kind kind = Kind::Missing;
};

// Resolves a DOS path, absolute or relative to the current drive and
// directory, checking DOS's limits, readiness of the drive (with the error
// mode's critical-error handling) and confinement to the drive's folder.
Resolved Resolve(std::string_view dosPath, Need need);

// One look at the host's folders and files for the length of one API call
// that never calls back into the program: the host's news are read once, at
// the call's first resolve, and a file's status is taken once (StatInView),
// so the steps of one call (a resource made: its font file found and read,
// its folder checked, the file written) read the news once, not once each.
// A change another process makes while the call runs is seen by the next
// call, as if made just after this one; one finished before the call is
// always seen. Views nest: the outermost one counts.
class CallView {
public:
    CallView();
    ~CallView();
    CallView(const CallView&) = delete;
    CallView& operator=(const CallView&) = delete;
};

// stat(2) of a host path (what a link leads to), taken once in a CallView
// and again after the platform changes any folder; outside a view, always.
bool StatInView(const std::string& hostPath, struct stat& info);

// The host folder of an existing DOS directory; empty when its drive is not
// ready (the critical-error handler is not asked) or the path is no folder.
// The answer for an absolute path is kept while it cannot have changed: no
// folder's listing changed, the drive map stands, and the drive's root and
// every folder on the way are watched real folders (a change to any of them,
// the root's removal included, would be news). TEMP, the Windows and the
// system directory are asked for at every resource made and file removed.
std::string ReadyFolder(const std::string& dosDir);

// The platform created, removed or renamed entries in this host folder.
void Invalidate(const std::string& hostDir);
// Forgets the drive map, the current directories and every listing (the
// machine's reset); the next use builds them afresh.
void ResetDosState();
// The platform made one regular file of this name in the host folder, or
// removed one: the folder's listing takes the change without being read again
// where it can (an 8.3 name in a folder of own names), else as Invalidate.
void FileMade(const std::string& hostDir, std::string_view name);
void FileRemoved(const std::string& hostDir, std::string_view name);

// One entry of a DOS directory listing.
struct Listed {
    std::string name;  // 8.3 name, upper case
    bool directory = false;
    bool readOnly = false;  // the host file lacks its owner's write bit (when asked for)
    bool hidden = false;    // the host name starts with a dot
};

// The files and folders of a DOS directory in the order of their 8.3 names
// (FIFOs, devices and links out of the drive are left out). Returns 0 or the
// DOS error code. The read-only attribute costs a stat of every file and
// folder; without withReadOnly it is left false and only links are followed.
int List(const std::string& dosDir, std::vector<Listed>& entries, bool withReadOnly = true);

// The current drive, 'A' to 'Z'.
char CurrentDrive();
// Makes a mapped drive current; false (nothing changes) for an unmapped one.
bool SelectDrive(char letter);
// Makes a directory current on its drive (not selecting the drive). Returns 0
// or the DOS error code.
int ChangeDirectory(const std::string& dosPath);
// The drive's current directory without drive and leading backslash, "" at
// the root. False when the letter is not mapped.
bool CurrentDirectory(char letter, std::string& dir);
// Whether the letter is mapped, and whether its folder is there.
bool DriveMapped(char letter);
bool DriveReady(char letter);
// The number of drives as DOS counts them (the last mapped letter, A: = 1).
int DriveCount();

// Glyvant's data folder ($XDG_DATA_HOME/glyvant): the drive settings, the
// stored aliases, the record of the folders holding temporary files.
std::string DataFolder();

}  // namespace platform::dos

#endif
