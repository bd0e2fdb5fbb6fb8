#include "support/QevMemBlock.h"

#include <windows.h>
#include <platform_ext.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "tests/helpers/TempMachine.h"

namespace {

using platform::TraceCount;

class MemBlockTest : public ::testing::Test {
protected:
    void TearDown() override {
        platform::TraceStop();
        platform::ClearFaults();
    }
    testhelp::TempMachine machine;
};

// The system calls a sequence of block operations makes.
struct Counts {
    size_t alloc, lock, unlock, free;
};

struct LifecycleCase {
    const char* what;
    std::function<void()> run;
    Counts counts;
};

TEST_F(MemBlockTest, SystemCallsPerLifecycle) {
    const LifecycleCase cases[] = {
        {"allocate twice frees the first block before the second",
         [] {
             QevMemBlock block;
             block.Allocate(16, 0);
             block.Allocate(32, 0);
             EXPECT_EQ(block.Size(), 32u);
         },
         {2, 0, 0, 2}},
        {"two Pointer calls lock once; Unlock then Pointer locks again",
         [] {
             QevMemBlock block;
             block.Allocate(16, 0);
             void* first = block.Pointer();
             EXPECT_EQ(block.Pointer(), first);
             block.Lock();
             block.Unlock().Unlock();
             EXPECT_NE(block.Pointer(), nullptr);
         },
         {1, 2, 2, 1}},
        {"destroying a locked block unlocks and frees it",
         [] {
             QevMemBlock block;
             block.Allocate(16, 0).Lock();
         },
         {1, 1, 1, 1}},
        {"an empty block makes no calls and has no address",
         [] {
             QevMemBlock block;
             EXPECT_EQ(block.Pointer(), nullptr);
             block.Unlock().Free();
             EXPECT_FALSE(block.IsOk());
         },
         {0, 0, 0, 0}},
        {"Free keeps the size and empties the block",
         [] {
             QevMemBlock block;
             block.Allocate(48, 0).Free().Free();
             EXPECT_EQ(block.Size(), 48u);
             EXPECT_FALSE(block.IsOk());
         },
         {1, 0, 0, 1}},
    };
    for (const LifecycleCase& c : cases) {
        platform::TraceStart();
        c.run();
        platform::TraceStop();
        EXPECT_EQ(TraceCount("GlobalAlloc"), c.counts.alloc) << c.what;
        EXPECT_EQ(TraceCount("GlobalLock"), c.counts.lock) << c.what;
        EXPECT_EQ(TraceCount("GlobalUnlock"), c.counts.unlock) << c.what;
        EXPECT_EQ(TraceCount("GlobalFree"), c.counts.free) << c.what;
    }
}

TEST_F(MemBlockTest, FlagsBecomeMovableGlobalFlags) {
    struct FlagCase {
        WORD flags;
        long globalFlags;
    };
    const FlagCase cases[] = {
        {0, GMEM_MOVEABLE},
        {QevMemBlock::MemZeroInit, GMEM_MOVEABLE | GMEM_ZEROINIT},
        {QevMemBlock::MemShare, GMEM_MOVEABLE | GMEM_DDESHARE},
        {QevMemBlock::MemZeroInit | QevMemBlock::MemShare,
         GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_DDESHARE},
    };
    for (const FlagCase& c : cases) {
        QevMemBlock block;
        platform::TraceStart();
        block.Allocate(100, c.flags);
        platform::TraceStop();
        ASSERT_EQ(TraceCount("GlobalAlloc"), 1u);
        const platform::TraceEntry& entry = platform::Trace().front();
        ASSERT_EQ(entry.args.size(), 2u);
        EXPECT_EQ(entry.args[0], c.globalFlags) << "flags " << c.flags;
        EXPECT_EQ(entry.args[1], 100);
        EXPECT_TRUE(block.IsOk());
    }
}

TEST_F(MemBlockTest, ZeroInitBlockStartsZeroFilled) {
    QevMemBlock block;
    block.Allocate(300, QevMemBlock::MemZeroInit);
    const unsigned char* bytes = static_cast<const unsigned char*>(block.Pointer());
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes), 300), std::string(300, '\0'));
}

TEST_F(MemBlockTest, FailedAllocationIsReportedUntilFree) {
    QevMemBlock block;
    block.Allocate(16, 0);
    platform::InjectFault(platform::Fault::NextAllocation);
    block.Allocate(64, 0);
    EXPECT_FALSE(block.IsOk());
    EXPECT_EQ(block.Status(), QevStatus::ErrNoMemory);
    EXPECT_EQ(block.Pointer(), nullptr);
    block.Free();
    EXPECT_EQ(block.Status(), QevStatus::ErrNone);
    EXPECT_FALSE(block.IsOk());  // still no block held
    block.Allocate(64, 0);
    EXPECT_TRUE(block.IsOk());
}

TEST_F(MemBlockTest, LockedAddressHoldsItsBytes) {
    QevMemBlock block;
    char* bytes = static_cast<char*>(block.Allocate(8, 0).Pointer());
    ASSERT_NE(bytes, nullptr);
    std::memcpy(bytes, "ABCDEFG", 8);
    block.Unlock();
    EXPECT_STREQ(static_cast<char*>(block.Pointer()), "ABCDEFG");
}

}  // namespace
