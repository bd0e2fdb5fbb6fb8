#include "trace/FaultState.h"

#include <platform_ext.h>

#include <bitset>

#include "base/AsciiCase.h"

namespace platform {
namespace {

struct FaultFlags {
    bool allocation = false;
    bool write = false;
    bool diskFull = false;
    bool windowCreation = false;
    bool fontResource = false;
    std::bitset<26> notReady;
};

FaultFlags& Flags() {
    static FaultFlags flags;
    return flags;
}

// Plain ASCII, no locale: every file opened asks whether its drive is ready.
int DriveIndex(char letter) {
    int upper = AsciiUpper(static_cast<unsigned char>(letter));
    return (upper >= 'A' && upper <= 'Z') ? upper - 'A' : -1;
}

bool Take(bool& flag) {
    bool was = flag;
    flag = false;
    return was;
}

}  // namespace

void InjectFault(Fault fault) {
    switch (fault) {
    case Fault::NextAllocation: Flags().allocation = true; break;
    case Fault::NextWrite: Flags().write = true; break;
    case Fault::DiskFull: Flags().diskFull = true; break;
    case Fault::NextWindowCreation: Flags().windowCreation = true; break;
    case Fault::NextFontResource: Flags().fontResource = true; break;
    }
}

void SetDriveNotReady(char letter, bool notReady) {
    int index = DriveIndex(letter);
    if (index >= 0) Flags().notReady[index] = notReady;
}

void ClearFaults() { Flags() = FaultFlags{}; }

namespace faults {

bool TakeAllocationFault() { return Take(Flags().allocation); }
bool TakeWriteFault() { return Take(Flags().write); }
bool TakeWindowCreationFault() { return Take(Flags().windowCreation); }
bool TakeFontResourceFault() { return Take(Flags().fontResource); }
bool DiskFull() { return Flags().diskFull; }

bool DriveNotReady(char letter) {
    int index = DriveIndex(letter);
    return index >= 0 && Flags().notReady[index];
}

}  // namespace faults
}  // namespace platform
