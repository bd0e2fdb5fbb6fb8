// The DOS view of the host's files, as the other platform modules use it:
// resolving DOS paths under the drive map, and telling the view that the
// platform itself changed a host folder.
#ifndef GLYVANT_PLATFORM_DOS_MACHINE_H
#define GLYVANT_PLATFORM_DOS_MACHINE_H

#include <string>

namespace platform::dos {

enum class Need {
    Existing,   // the whole path must exist (file or directory)
    Creatable,  // the folder must exist; the last component may be missing, and
                // then names a new host entry: its 8.3 name in lower case
};

struct Resolved {
    int error = 0;     // 0, or the DOS error code (DOSERR_*) the call fails with
    std::string host;  // the host path when error is 0
    char drive = 0;    // the drive letter ('A' to 'Z') the path lies on
    std::string dos;   // the full, canonical DOS path ("C:\WINDOWS\WIN.INI")
};

// Resolves a DOS path, absolute or relative to the current drive and
// directory, checking DOS's limits, readiness of the drive (with the error
// mode's critical-error handling) and confinement to the drive's folder.
Resolved Resolve(const std::string& dosPath, Need need);

// The platform created, removed or renamed entries in this host folder.
void Invalidate(const std::string& hostDir);

}  // namespace platform::dos

#endif
