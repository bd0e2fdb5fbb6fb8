// Global memory: handles, lock counts, zero fill, faults.
#include <platform_ext.h>
#include <windows.h>

#include "tests/helpers/TempMachine.h"

#include <cstring>
#include <set>

namespace {

using testhelp::MachineTest;

// Checks the global memory calls through their handles: a block is allocated, locked for its
// address, unlocked as often as it was locked, and then freed. GlobalFree returns 0 when it
// succeeds and the handle itself when it does not, so comparisons with the handle expect a
// refusal. Faults, the trace and the machine reset are covered as well.
TEST_F(MachineTest, LockCountsAndAddresses) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 1000);
    ASSERT_NE(block, HGLOBAL(0));
    EXPECT_EQ(GlobalSize(block), 1000u);
    auto* first = static_cast<unsigned char*>(GlobalLock(block));
    ASSERT_NE(first, nullptr);
    // Stops at the first byte that is not zero, instead of reporting up to a thousand.
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(first[i], 0) << i;
    std::memset(first, 0xAB, 1000);
    EXPECT_EQ(GlobalLock(block), first) << "a second lock, the same address";
    EXPECT_NE(GlobalUnlock(block), 0) << "still locked once";
    EXPECT_EQ(first[999], 0xAB) << "the address stays valid until the last unlock";
    // One of the two locks is still held here, so the free is refused; the next unlock brings the
    // count to 0.
    EXPECT_EQ(GlobalFree(block), block) << "a locked block is not freed";
    EXPECT_EQ(GlobalUnlock(block), 0);
    EXPECT_EQ(GlobalUnlock(block), 0) << "unlocking an unlocked block";
    EXPECT_EQ(GlobalFree(block), HGLOBAL(0));
    EXPECT_EQ(GlobalLock(block), nullptr) << "freed";
    EXPECT_EQ(GlobalSize(block), 0u);
    EXPECT_EQ(GlobalFree(block), block);
}

TEST_F(MachineTest, HandlesAreDistinctAndNotReusedAtOnce) {
    std::set<HGLOBAL> live;
    for (int i = 0; i < 100; ++i) live.insert(GlobalAlloc(GMEM_MOVEABLE, 16));
    // A set keeps equal handles once, so 100 entries mean 100 different handles.
    EXPECT_EQ(live.size(), 100u);
    EXPECT_EQ(live.count(0), 0u);
    HGLOBAL gone = *live.begin();
    GlobalFree(gone);
    EXPECT_NE(GlobalAlloc(GMEM_MOVEABLE, 16), gone);
    // A block of size 0 still has a handle and can be locked.
    HGLOBAL empty = GlobalAlloc(GMEM_MOVEABLE, 0);
    EXPECT_NE(empty, HGLOBAL(0));
    EXPECT_NE(GlobalLock(empty), nullptr);
}

TEST_F(MachineTest, AllocationFailures) {
    platform::InjectFault(platform::Fault::NextAllocation);
    EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, 16), HGLOBAL(0));
    EXPECT_NE(GlobalAlloc(GMEM_MOVEABLE, 16), HGLOBAL(0)) << "only the next one fails";
    // The request is for 16 MB.
    EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, 0x01000000), HGLOBAL(0)) << "more than Windows 3.1 gives";
    for (HGLOBAL bad : {HGLOBAL(0), HGLOBAL(0xFFFF)}) {
        EXPECT_EQ(GlobalLock(bad), nullptr);
        EXPECT_EQ(GlobalUnlock(bad), 0);
        EXPECT_EQ(GlobalFree(bad), bad);
    }
}

TEST_F(MachineTest, MemoryCallsAreTracedAndResetFreesBlocks) {
    platform::TraceStart();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 64);
    GlobalLock(block);
    GlobalUnlock(block);
    platform::TraceStop();
    ASSERT_EQ(platform::TraceCount("GlobalAlloc"), 1u);
    EXPECT_EQ(platform::Trace()[0].args, (std::vector<long>{GMEM_MOVEABLE, 64}));
    EXPECT_EQ(platform::Trace()[0].result, HandleValue(block));
    EXPECT_EQ(platform::TraceCount("GlobalLock"), 1u);
    EXPECT_EQ(platform::TraceCount("GlobalUnlock"), 1u);
    platform::ResetMachine();
    // The block was never freed by the test, so only the reset can have made its handle stale.
    EXPECT_EQ(GlobalLock(block), nullptr);
}

}  // namespace
