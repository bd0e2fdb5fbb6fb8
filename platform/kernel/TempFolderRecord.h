// The record of the host folders in which the platform made temporary files,
// kept in the data folder so that the start of a later run sweeps what a
// killed one left in any of them, not only in the folders every run knows.
// One line per process and folder, "<pid> <folder>", appended under a lock
// that all of Glyvant's processes share, and rewritten whole and atomically
// under the same lock by the start's sweep.
#ifndef GLYVANT_PLATFORM_KERNEL_TEMP_FOLDER_RECORD_H
#define GLYVANT_PLATFORM_KERNEL_TEMP_FOLDER_RECORD_H

#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace platform::kernel {

// One line of the record: the process that made temporary files in a folder.
struct RecordedFolder {
    pid_t pid = 0;
    std::string folder;  // an absolute host path
};

// The record's lines, every one "<pid> <folder>\n" with a positive decimal
// pid (no leading zero) and an absolute folder without NUL; false (lines empty) for any other
// bytes, so that a damaged record names no folder at all.
bool ParseTempFolderRecord(std::string_view bytes, std::vector<RecordedFolder>& lines);
// A line as the record holds it.
std::string TempFolderLine(const RecordedFolder& line);

// Records hostDir for this process, on the disk before the caller makes its
// temporary file there. A folder that cannot be recorded (the data folder
// cannot be written, a line break in its name) is only swept before the next
// temporary file made in it.
void RecordTempFolder(const std::string& hostDir);

// Removes what processes that no longer run left in hostDir and returns the
// ids of the running processes whose temporary files are still there.
using FolderSweep = std::vector<pid_t> (*)(const std::string& hostDir);

// Sweeps every recorded folder that still exists and lies inside a drive's
// host folder or the data folder, then keeps in the record only the folders
// a running process recorded or still has a temporary file in. A damaged or
// oversized record names no folder at all.
void SweepRecordedFolders(FolderSweep sweep);

}  // namespace platform::kernel

#endif
