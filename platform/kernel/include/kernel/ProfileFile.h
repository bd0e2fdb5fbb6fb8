// The file side of the profile functions: where a profile lives on the host,
// reading its bytes, and replacing it atomically under a lock shared with
// the other processes that use the same files.
#ifndef GLYVANT_PLATFORM_KERNEL_PROFILE_FILE_H
#define GLYVANT_PLATFORM_KERNEL_PROFILE_FILE_H

#include <cstddef>
#include <string>

#include "files/GuardedRead.h"

namespace platform::kernel {

// The largest profile accepted, as the 64 KiB segment of Windows 3.1 bounded
// it: a larger file reads as if it were empty and is never rewritten, and a
// write whose result would be larger fails. Lines have no limit of their own.
constexpr size_t kMaxProfileBytes = 64 * 1024;

struct ProfileLocation {
    int error = 0;        // 0, or the DOS error the path fails with
    std::string host;     // host path of the file (it may not exist yet)
    std::string hostDir;  // the host folder holding it
};

// A bare name (no drive, no directory) lies in the Windows directory; other
// names resolve like any DOS path.
ProfileLocation LocateProfile(const std::string& name);

enum class ProfileRead {
    Ok,        // bytes hold the whole file
    Missing,   // no such file: an empty profile
    TooLarge,  // more than kMaxProfileBytes
    Failed,    // exists but cannot be read (no permission, not a regular file)
};
ProfileRead ReadProfile(const std::string& host, std::string& bytes);
// The outcome of a guarded read of a profile.
ProfileRead ToProfileRead(GuardedRead read);

// Writes the bytes to a temporary file beside the old one, flushes it to the
// disk and renames it over the old file: a crash leaves the old or the new
// file. On failure (read-only file, disk full, injected write fault) the old
// file is untouched, no temporary file is left, and the result is false.
bool ReplaceProfile(const ProfileLocation& where, const std::string& bytes);

// Holds an exclusive advisory lock on a profile folder for one
// read-modify-write, so that writers in other processes do not lose each
// other's changes. Readers need none: a replace is atomic.
class ProfileLock {
public:
    explicit ProfileLock(const std::string& hostDir);
    ~ProfileLock();
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

private:
    int fd_ = -1;
};

}  // namespace platform::kernel

#endif
