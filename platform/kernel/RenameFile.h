// Renaming a file as DOS function 56h does: within one drive, into any of its
// directories, and never over an existing entry.
#ifndef GLYVANT_PLATFORM_KERNEL_RENAME_FILE_H
#define GLYVANT_PLATFORM_KERNEL_RENAME_FILE_H

#include <string>

namespace platform::kernel {

// 0, or DOS's error: 2 the file is not there, 3 a path does not resolve, 5 the
// new name exists (or the file is open or not a file), 11h the new name lies
// on another drive.
int RenameFile(const std::string& from, const std::string& to);

}  // namespace platform::kernel

#endif
