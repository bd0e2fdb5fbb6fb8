#include "support/QevMemBlock.h"

namespace {

// Library allocation flags and the global memory flags they add.
struct FlagMapping {
    WORD flag;
    UINT globalFlag;
};
constexpr FlagMapping kFlagMappings[] = {
    {QevMemBlock::MemZeroInit, GMEM_ZEROINIT},
    {QevMemBlock::MemShare, GMEM_DDESHARE},
};

UINT GlobalFlags(WORD flags) {
    UINT globalFlags = GMEM_MOVEABLE;
    for (const FlagMapping& mapping : kFlagMappings)
        if (flags & mapping.flag) globalFlags |= mapping.globalFlag;
    return globalFlags;
}

}  // namespace

QevMemBlock::~QevMemBlock() { Free(); }

QevMemBlock& QevMemBlock::Allocate(DWORD newSize, WORD flags) {
    Free();
    UINT globalFlags = GlobalFlags(flags);
    size = newSize;
    address = nullptr;
    handle = GlobalAlloc(globalFlags, newSize);
    if (handle == 0) RecordStatus(ErrNoMemory);
    return *this;
}

QevMemBlock& QevMemBlock::Lock() {
    // Without a block there is nothing to lock: no system call for handle 0.
    if (address == nullptr && handle != 0) address = GlobalLock(handle);
    return *this;
}

QevMemBlock& QevMemBlock::Unlock() {
    if (address != nullptr) {
        GlobalUnlock(handle);
        address = nullptr;
    }
    return *this;
}

void* QevMemBlock::Pointer() {
    Lock();
    return address;
}

QevMemBlock& QevMemBlock::Free() {
    if (handle != 0) {
        Unlock();
        GlobalFree(handle);
        handle = 0;
    }
    ClearStatus();
    return *this;
}
