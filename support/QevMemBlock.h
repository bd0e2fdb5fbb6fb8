// One movable block of global memory: allocated on request, locked on demand,
// unlocked and freed when released or destroyed.
#ifndef GLYVANT_SUPPORT_QEV_MEM_BLOCK_H
#define GLYVANT_SUPPORT_QEV_MEM_BLOCK_H

#include <windows.h>

#include "support/QevObject.h"
#include "support/QevStatus.h"

class QevMemBlock : public virtual QevObject, public virtual QevStatus {
public:
    // Allocation flags, combined by or. Every block is movable.
    enum Flags : WORD {
        MemZeroInit = 1,  // the block starts zero-filled
        MemShare = 16,    // the block may be shared with other applications
    };

    QevMemBlock() = default;
    QevMemBlock(const QevMemBlock&) = delete;
    QevMemBlock& operator=(const QevMemBlock&) = delete;
    // Frees the block, unlocking it first.
    ~QevMemBlock() override;

    // Frees any block held, then takes a new one; records ErrNoMemory on failure.
    QevMemBlock& Allocate(DWORD size, WORD flags);
    // A block is held and no error is recorded.
    bool IsOk() const { return handle != 0 && Status() == ErrNone; }
    // Locks the block once; repeated calls make no further system lock.
    QevMemBlock& Lock();
    QevMemBlock& Unlock();
    // The block's address, locking it first; null when no block is held.
    void* Pointer();
    // Unlocks and frees the block; the status returns to ErrNone in every case.
    QevMemBlock& Free();

    // The size asked for by the last Allocate; kept after Free.
    DWORD Size() const { return size; }

private:
    DWORD size = 0;
    HGLOBAL handle = 0;
    void* address = nullptr;
};

#endif
