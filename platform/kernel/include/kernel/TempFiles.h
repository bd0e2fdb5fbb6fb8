// The platform's temporary files, named as files/TempNames.h says: readying
// a folder for them, so that every later start sweeps it, and removing what a
// process that no longer runs left behind.
#ifndef GLYVANT_PLATFORM_KERNEL_TEMP_FILES_H
#define GLYVANT_PLATFORM_KERNEL_TEMP_FILES_H

#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "files/TempNames.h"

namespace platform {

// Readies a host folder for a temporary file of this process: the first time
// in a process (or since ResetMachine), records the folder for the sweep at
// every later start, then removes the folder's stale temporary files.
void PrepareTempFolder(const std::string& hostDir);

// A host path for a new temporary file in the folder of hostTarget, named
// after it (files/TempNames.h), that no other process and no earlier call of
// this one uses; the folder is readied first (PrepareTempFolder).
std::string TempFileFor(const std::string& hostTarget);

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
