// The platform's own temporary files: the half-written copies that become a
// profile, a .FOT file, a stored alias list or a copied font by a rename. One
// name pattern, ".<name>.<pid>-<counter>.tmp" beside the target, carries the
// process that made the file, so that what a killed process left behind can
// be told from what a running one is still writing, and removed.
#ifndef GLYVANT_PLATFORM_KERNEL_TEMP_FILES_H
#define GLYVANT_PLATFORM_KERNEL_TEMP_FILES_H

#include <string>
#include <string_view>

#include <sys/types.h>

namespace platform {

// A host path for a new temporary file in the folder of hostTarget, named
// after it, that no other process and no earlier call of this one uses. The
// first time a process asks for one in a folder, the stale temporary files
// of that folder are removed first.
std::string TempFileFor(const std::string& hostTarget);

// Whether a file name (without folder) is one of the platform's temporary
// files; maker then holds the id of the process that made it.
bool IsPlatformTempName(std::string_view fileName, pid_t& maker);

// Removes the platform's temporary files in hostDir whose making process no
// longer runs; a file of a running process, and anything else, stays.
// Returns how many were removed.
int RemoveStaleTempFilesIn(const std::string& hostDir);

// The sweep at start, RemoveStaleTempFiles(), is declared in platform_ext.h.

}  // namespace platform

#endif
