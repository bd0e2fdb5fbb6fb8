// Injected faults, consumed by the platform modules they concern.
#ifndef GLYVANT_PLATFORM_FAULT_STATE_H
#define GLYVANT_PLATFORM_FAULT_STATE_H

namespace platform::faults {

// True once for an injected NextAllocation fault.
bool TakeAllocationFault();
// True once for an injected NextWrite fault.
bool TakeWriteFault();
// True once for an injected NextWindowCreation fault.
bool TakeWindowCreationFault();
// True once for an injected NextFontResource fault.
bool TakeFontResourceFault();
// True while the disk is full.
bool DiskFull();
// True while the drive (letter 'A' to 'Z') is marked not ready.
bool DriveNotReady(char letter);

}  // namespace platform::faults

#endif
