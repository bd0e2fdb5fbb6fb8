// The DOS TEMP directory as scratch space: nothing made there outlasts a
// start (the program sweeps its previews, the platform its temporaries), so
// what is made or removed there is not flushed to the disk. A preview's
// resource is made and removed there at every selection, and flushing its
// file and folder cost more processor time than drawing its sample.
#ifndef GLYVANT_PLATFORM_KERNEL_SCRATCH_FOLDER_H
#define GLYVANT_PLATFORM_KERNEL_SCRATCH_FOLDER_H

#include <string>

namespace platform {

// Whether hostDir is the host folder the DOS environment's TEMP names. False
// when there is no TEMP, its drive is not ready, or it names the Windows or
// the system directory.
bool IsScratchFolder(const std::string& hostDir);

}  // namespace platform

#endif
