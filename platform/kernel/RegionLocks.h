// Locking byte ranges of an open file as DOS function 5Ch does, with host
// locks that other processes see: a lock held by another process, or by
// another handle of this one, refuses the request at once.
#ifndef GLYVANT_PLATFORM_KERNEL_REGION_LOCKS_H
#define GLYVANT_PLATFORM_KERNEL_REGION_LOCKS_H

namespace platform::kernel {

// 0, or DOS's error: 6 the handle is not open, 21h (lock violation) the
// region overlaps one that another handle or process holds, or one this
// handle holds already; 1 for a region of no bytes.
int LockRegion(int handle, unsigned long offset, unsigned long length);

// 0, or DOS's error: 6 the handle is not open, 21h this handle holds no lock
// of exactly that offset and length.
int UnlockRegion(int handle, unsigned long offset, unsigned long length);

}  // namespace platform::kernel

#endif
