// DOS3Call 68h (commit a file to the disk) and 5Ch (lock or unlock a region
// of a file): host locks that another process and another handle of this one
// see at once, DOS's error codes, and locks that go with the handle's close
// and with the process's death.
#include <platform_ext.h>
#include <windows.h>

#include "tests/helpers/ChildProcess.h"
#include "tests/helpers/TempMachine.h"

#include <string>

#include <poll.h>
#include <signal.h>
#include <unistd.h>

namespace {

using testhelp::MachineTest;

constexpr const char* kFile = "C:\\TEMP\\SHARED.DAT";

// One DOS call on a handle; the region goes in CX:DX and SI:DI.
DOSREGS Call(WORD ax, HFILE handle, DWORD offset = 0, DWORD length = 0) {
    DOSREGS regs{};
    regs.ax = ax;
    regs.bx = static_cast<WORD>(handle);
    regs.cx = static_cast<WORD>(offset >> 16);
    regs.dx = static_cast<WORD>(offset);
    regs.si = static_cast<WORD>(length >> 16);
    regs.di = static_cast<WORD>(length);
    DOS3Call(&regs);
    return regs;
}

// 0 on success, else DOS's error code.
int Lock(HFILE handle, DWORD offset, DWORD length) {
    DOSREGS regs = Call(0x5C00, handle, offset, length);
    return regs.carry ? regs.ax : 0;
}
int Unlock(HFILE handle, DWORD offset, DWORD length) {
    DOSREGS regs = Call(0x5C01, handle, offset, length);
    return regs.carry ? regs.ax : 0;
}

class DosCommitLockTest : public MachineTest {
protected:
    void SetUp() override {
        testhelp::WriteHostFile(machine.SystemDrive() + "/temp/shared.dat", "0123456789");
        handle = _lopen(kFile, OF_READWRITE | OF_SHARE_DENY_NONE);
        ASSERT_NE(handle, HFILE_ERROR);
    }
    void TearDown() override { _lclose(handle); }
    HFILE handle = HFILE_ERROR;
};

TEST_F(DosCommitLockTest, CommitFlushesAnOpenFileAndRefusesABadHandle) {
    ASSERT_EQ(_lwrite(handle, "ab", 2), 2u);
    // A first commit also commits the 8.3 aliases this process used.
    ASSERT_FALSE(Call(0x6800, handle).carry);
    ASSERT_EQ(_lwrite(handle, "cd", 2), 2u);
    platform::KillAtStep(0);  // counts the steps from here
    DOSREGS done = Call(0x6800, handle);
    EXPECT_FALSE(done.carry);
    EXPECT_EQ(platform::FileStepsSoFar(), 1) << "one fsync of the file";

    HFILE closed = _lopen(kFile, OF_READ);
    _lclose(closed);
    for (HFILE bad : {HFILE(0), HFILE(4), closed, HFILE(254), HFILE(0xFFFF)}) {
        DOSREGS regs = Call(0x6800, bad);
        EXPECT_TRUE(regs.carry) << bad;
        EXPECT_EQ(regs.ax, DOSERR_INVALID_HANDLE) << bad;
    }
}

// One handle's own locks, in order: what DOS refuses and what it allows.
TEST_F(DosCommitLockTest, OneHandleLocksAndUnlocksExactRegionsOnly) {
    struct Step {
        WORD ax;
        DWORD offset, length;
        int error;
        const char* why;
    };
    const Step steps[] = {
        {0x5C01, 0, 4, DOSERR_LOCK_VIOLATION, "nothing is locked yet"},
        {0x5C00, 0, 4, 0, "a first lock"},
        {0x5C00, 2, 4, DOSERR_LOCK_VIOLATION, "overlaps the handle's own lock"},
        {0x5C00, 0, 4, DOSERR_LOCK_VIOLATION, "the same region again"},
        {0x5C00, 4, 4, 0, "the next bytes: no overlap"},
        {0x5C00, 0x10000, 0x10000, 0, "beyond the end of the file, offset and length past 16 bits"},
        {0x5C01, 0, 8, DOSERR_LOCK_VIOLATION, "not a region locked as such"},
        {0x5C01, 0, 2, DOSERR_LOCK_VIOLATION, "a part of a region"},
        {0x5C01, 0, 4, 0, "exactly a locked region"},
        {0x5C01, 0, 4, DOSERR_LOCK_VIOLATION, "unlocked already"},
        {0x5C00, 0, 2, 0, "the freed bytes again"},
        {0x5C00, 9, 0, DOSERR_INVALID_FUNCTION, "no bytes"},
        {0x5C02, 0, 1, DOSERR_INVALID_FUNCTION, "AL neither lock nor unlock"},
    };
    for (const Step& s : steps) {
        DOSREGS regs = Call(s.ax, handle, s.offset, s.length);
        EXPECT_EQ(regs.carry ? regs.ax : 0, s.error) << s.why;
    }
    EXPECT_EQ(Lock(HFILE(200), 0, 1), DOSERR_INVALID_HANDLE);
    EXPECT_EQ(Unlock(HFILE(200), 0, 1), DOSERR_INVALID_HANDLE);
}

TEST_F(DosCommitLockTest, AnotherHandleIsRefusedUntilTheLockGoesWithItsClose) {
    HFILE other = _lopen(kFile, OF_READWRITE | OF_SHARE_DENY_NONE);
    ASSERT_NE(other, HFILE_ERROR);
    ASSERT_EQ(Lock(handle, 0, 4), 0);
    EXPECT_EQ(Lock(other, 3, 1), DOSERR_LOCK_VIOLATION);
    EXPECT_EQ(Unlock(other, 0, 4), DOSERR_LOCK_VIOLATION) << "only the handle that locked unlocks";
    EXPECT_EQ(Lock(other, 4, 4), 0);
    _lclose(handle);
    handle = _lopen(kFile, OF_READWRITE | OF_SHARE_DENY_NONE);
    EXPECT_EQ(Lock(other, 0, 4), 0) << "the closed handle's lock went with it";
    EXPECT_EQ(Lock(handle, 5, 1), DOSERR_LOCK_VIOLATION);
    _lclose(other);
}

// Waits for one byte from the child; false when it does not come in time.
bool ReadyByte(int fd) {
    pollfd wait{fd, POLLIN, 0};
    char byte = 0;
    return poll(&wait, 1, 10000) == 1 && read(fd, &byte, 1) == 1;
}

TEST_F(DosCommitLockTest, AnotherProcessIsRefusedUntilItsHolderDies) {
    ASSERT_EQ(Lock(handle, 20, 5), 0);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // The child opens the file for itself (a handle inherited across the fork
    // would share the parent's locks), locks the first ten bytes, says so,
    // and holds them until it is killed. Its exit code is its refusal of the
    // parent's region.
    pid_t child = testhelp::StartChild([&] {
        HFILE own = _lopen(kFile, OF_READWRITE | OF_SHARE_DENY_NONE);
        int refused = Lock(own, 22, 1);
        if (own == HFILE_ERROR || Lock(own, 0, 10) != 0 || write(ready[1], "!", 1) != 1) return 99;
        if (refused != DOSERR_LOCK_VIOLATION) return 98;
        pause();
        return 0;
    });
    ASSERT_TRUE(ReadyByte(ready[0])) << "the child did not lock";
    EXPECT_EQ(Lock(handle, 5, 1), DOSERR_LOCK_VIOLATION);
    EXPECT_EQ(Lock(handle, 10, 5), 0) << "beside the child's region";
    kill(child, SIGKILL);
    testhelp::ChildEnd end = testhelp::WaitChild(child);
    EXPECT_FALSE(end.hung);
    EXPECT_EQ(end.signal, SIGKILL) << "exit code " << end.exitCode;
    EXPECT_EQ(Lock(handle, 0, 5), 0) << "the dead child's lock is gone";
    close(ready[0]);
    close(ready[1]);
}

}  // namespace
