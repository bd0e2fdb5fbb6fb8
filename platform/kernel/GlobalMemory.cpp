#include "GlobalMemory.h"

#include <windows.h>

#include "trace/FaultState.h"
#include "trace/TraceLog.h"

#include <cstring>
#include <memory>
#include <new>
#include <unordered_map>

namespace platform::kernel {
namespace {

// The largest block Windows 3.1 hands out in enhanced mode: 16 MB less 64 KB.
constexpr DWORD kMaxBlock = 0x00FF0000;
constexpr unsigned kMaxLocks = 255;

struct Block {
    std::unique_ptr<unsigned char[]> data;
    DWORD size = 0;
    unsigned locks = 0;
};

struct Heap {
    std::unordered_map<HGLOBAL, Block> blocks;
    WORD last = 0;  // handles are handed out in turn, skipping live ones
};

Heap& TheHeap() {
    static Heap* heap = new Heap;
    return *heap;
}

Block* Find(HGLOBAL handle) {
    auto it = TheHeap().blocks.find(handle);
    return it == TheHeap().blocks.end() ? nullptr : &it->second;
}

HGLOBAL NextHandle() {
    Heap& heap = TheHeap();
    if (heap.blocks.size() >= 0xFFFF) return 0;
    do {
        ++heap.last;
    } while (heap.last == 0 || heap.blocks.count(HGLOBAL(heap.last)));
    return HGLOBAL(heap.last);
}

}  // namespace

void FreeAllBlocks() {
    TheHeap().blocks.clear();
    TheHeap().last = 0;
}

}  // namespace platform::kernel

using namespace platform;
using namespace platform::kernel;

HGLOBAL WINAPI GlobalAlloc(UINT flags, DWORD size) {
    HGLOBAL handle = 0;
    if (!faults::TakeAllocationFault() && size <= kMaxBlock) {
        // One byte at least, so that even an empty block has an address.
        unsigned char* data = (flags & GMEM_ZEROINIT) ? new (std::nothrow) unsigned char[size + 1]()
                                                      : new (std::nothrow) unsigned char[size + 1];
        handle = data ? NextHandle() : 0;
        if (handle) {
            Block& block = TheHeap().blocks[handle];
            block.data.reset(data);
            block.size = size;
        } else {
            delete[] data;
        }
    }
    trace::Record("GlobalAlloc", {flags, static_cast<long>(size)}, "", handle);
    return handle;
}

void FAR* WINAPI GlobalLock(HGLOBAL handle) {
    Block* block = Find(handle);
    void* address = nullptr;
    if (block && block->locks < kMaxLocks) {
        ++block->locks;
        address = block->data.get();
    }
    trace::Record("GlobalLock", {handle}, "", address ? static_cast<long>(block->locks) : 0);
    return address;
}

// Nonzero while the block stays locked, 0 once the count reaches 0.
BOOL WINAPI GlobalUnlock(HGLOBAL handle) {
    Block* block = Find(handle);
    BOOL stillLocked = FALSE;
    if (block && block->locks > 0) stillLocked = --block->locks > 0;
    trace::Record("GlobalUnlock", {handle}, "", stillLocked);
    return stillLocked;
}

// 0 on success; the handle itself when the block is unknown or still locked.
HGLOBAL WINAPI GlobalFree(HGLOBAL handle) {
    Block* block = Find(handle);
    HGLOBAL result = handle;
    if (block && block->locks == 0) {
        TheHeap().blocks.erase(handle);
        result = 0;
    }
    trace::Record("GlobalFree", {handle}, "", result);
    return result;
}

DWORD WINAPI GlobalSize(HGLOBAL handle) {
    Block* block = Find(handle);
    return block ? block->size : 0;
}
