// The task's places and environment: the Windows and system directories, the
// module's path, the DOS environment block and the program's instance.
#ifndef GLYVANT_PLATFORM_PLACES_H
#define GLYVANT_PLATFORM_PLACES_H

namespace platform::kernel {

// Drops the environment block; the next GetDOSEnvironment builds it again.
void ResetEnvironment();

}  // namespace platform::kernel

#endif
