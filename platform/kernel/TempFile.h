// Files made under a name of their own in a folder, as DOS function 5Ah makes
// them. The host name carries the making process's id, so that a file a
// killed process left behind is recognised and swept away at the next start
// or before the next one made in that folder (kernel/TempFiles.h).
#ifndef GLYVANT_PLATFORM_KERNEL_TEMP_FILE_H
#define GLYVANT_PLATFORM_KERNEL_TEMP_FILE_H

#include <string>

namespace platform::kernel {

struct TempFile {
    int error = 0;     // 0, or the DOS error the call fails with
    int handle = -1;   // an ordinary file handle, open for reading and writing
    std::string name;  // the 8.3 name made: "~G" + six hex digits + "." + three
};

// Creates a new, empty file in the DOS directory dosDir (a path ending in
// "\", "/" or ":", or empty for the current directory); attributes as DOS
// takes them (bit 0: read-only). First readies the folder: recorded for the
// sweep at later starts, its stale temporary files removed.
TempFile CreateTempFile(const std::string& dosDir, int attributes);

}  // namespace platform::kernel

#endif
