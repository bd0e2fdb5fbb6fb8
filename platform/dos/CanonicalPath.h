// A host path's canonical form (absolute, every link and "." or ".." gone),
// as realpath gives it, in a fixed number of system calls however deep the
// path: drive roots and every folder a tool names are made canonical.
#ifndef GLYVANT_PLATFORM_DOS_CANONICAL_PATH_H
#define GLYVANT_PLATFORM_DOS_CANONICAL_PATH_H

#include <string>

#include <sys/stat.h>

namespace platform::dos {

// False when the path does not lead to an existing entry. With info, the
// entry's status is filled in too.
bool CanonicalPath(const std::string& path, std::string& real, struct stat* info = nullptr);
// The same for a path that must lead to a folder: false for anything else.
bool CanonicalFolderPath(const std::string& path, std::string& real);

}  // namespace platform::dos

#endif
