// The names of the platform's temporary files: the half-written copies that
// become a profile, a .FOT file, a stored alias list or a copied font by a
// rename or a link. Both namings carry the process that made the file, so
// that what a killed process left behind can be told from what a running one
// is still writing: ".<name>.<pid>-<counter>.tmp" beside the target, and DOS
// function 5Ah's "~g<pid, six hex digits>.<three hex digits>".
#ifndef GLYVANT_PLATFORM_FILES_TEMP_NAMES_H
#define GLYVANT_PLATFORM_FILES_TEMP_NAMES_H

#include <string>
#include <string_view>

#include <sys/types.h>

namespace platform {

// A host path for a new temporary file in the folder of hostTarget, named
// after it, that no other process and no earlier call of this one uses. The
// folder is not readied for the sweep (kernel/TempFiles.h's TempFileFor does
// that): this is for the platform's bookkeeping in folders every start sweeps.
std::string TempNameFor(const std::string& hostTarget);

// Whether a file name (without folder) is one of the platform's temporary
// files, of either naming; maker then holds the id of the process that made it.
bool IsPlatformTempName(std::string_view fileName, pid_t& maker);

}  // namespace platform

#endif
