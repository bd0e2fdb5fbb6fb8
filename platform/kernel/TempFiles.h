// The platform's temporary files: the half-written copies that become a
// profile, a .FOT file, a stored alias list or a copied font by a rename or
// a link. Both of their namings carry the process that made the file, so that
// what a killed process left behind can be told from what a running one is
// still writing, and removed: ".<name>.<pid>-<counter>.tmp" beside the
// target, and DOS function 5Ah's "~g<pid, six hex digits>.<three hex digits>".
#ifndef GLYVANT_PLATFORM_KERNEL_TEMP_FILES_H
#define GLYVANT_PLATFORM_KERNEL_TEMP_FILES_H

#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace platform {

// Readies a host folder for a temporary file of this process: the first time
// in a process (or since ResetMachine), records the folder for the sweep at
// every later start, then removes the folder's stale temporary files.
void PrepareTempFolder(const std::string& hostDir);

// A host path for a new temporary file in the folder of hostTarget, named
// after it, that no other process and no earlier call of this one uses; the
// folder is readied first (PrepareTempFolder).
std::string TempFileFor(const std::string& hostTarget);
// The same name without readying the folder, for the platform's bookkeeping
// in the data folder, which every start sweeps.
std::string TempNameFor(const std::string& hostTarget);

// Whether a file name (without folder) is one of the platform's temporary
// files, of either naming; maker then holds the id of the process that made it.
bool IsPlatformTempName(std::string_view fileName, pid_t& maker);

// Whether the process runs (this one included).
bool ProcessRuns(pid_t pid);

// Removes the platform's temporary files in hostDir whose making process no
// longer runs; a file of a running process, and anything else, stays.
// Returns how many were removed; liveMakers, when given, receives the ids of
// the running processes whose files are still there.
int RemoveStaleTempFilesIn(const std::string& hostDir, std::vector<pid_t>* liveMakers = nullptr);

// Forgets which folders this process has readied (machine reset).
void ForgetTempFolders();

// The sweep at start, RemoveStaleTempFiles(), is declared in platform_ext.h.

}  // namespace platform

#endif
