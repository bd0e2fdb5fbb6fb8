#include "support/DosServices.h"

namespace {

// DOS function numbers, passed in AH.
enum DosFunction : WORD {
    FnGetDefaultDrive = 0x19,
    FnDeleteFile = 0x41,
    FnGetAttributes = 0x43,  // with AL 0
    FnGetCurrentDirectory = 0x47,
    FnRenameFile = 0x56,
    FnCreateTempFile = 0x5A,
    FnLockRegion = 0x5C,  // AL 0 locks, 1 unlocks
    FnCommitFile = 0x68,
};

enum LockAction : WORD { Lock = 0, Unlock = 1 };

// Issues one DOS function; success is the carry flag clear.
bool CallDos(DOSREGS& regs, DosFunction function) {
    regs.ax = WORD(function << 8);
    DOS3Call(&regs);
    return !regs.carry;
}

}  // namespace

WORD DosGetDrive() {
    DOSREGS regs{};
    CallDos(regs, FnGetDefaultDrive);
    return WORD((regs.ax & 0xFF) + 1);  // DOS counts from 0 = A:
}

bool DosGetCurDir(LPSTR buffer, WORD drive) {
    // DOS writes the directory (at most 64 bytes) without the leading "\".
    buffer[0] = '\\';
    buffer[1] = '\0';
    DOSREGS regs{};
    regs.dx = drive;
    regs.dssi = buffer + 1;
    return CallDos(regs, FnGetCurrentDirectory);
}

bool DosDeleteFile(LPCSTR path) {
    DOSREGS regs{};
    regs.dsdx = const_cast<LPSTR>(path);
    return CallDos(regs, FnDeleteFile);
}

HFILE DosCreateTempFile(LPSTR dir, WORD attributes) {
    DOSREGS regs{};
    regs.cx = attributes;
    regs.dsdx = dir;
    return CallDos(regs, FnCreateTempFile) ? HFILE(regs.ax) : HFILE_ERROR;
}

bool DosRenameFile(LPCSTR from, LPCSTR to, WORD* error) {
    DOSREGS regs{};
    regs.dsdx = const_cast<LPSTR>(from);
    regs.esdi = const_cast<LPSTR>(to);
    bool renamed = CallDos(regs, FnRenameFile);
    if (error) *error = renamed ? 0 : regs.ax;
    return renamed;
}

BOOL DosCommitFile(HFILE file) {
    DOSREGS regs{};
    regs.bx = WORD(file);
    return CallDos(regs, FnCommitFile) ? TRUE : FALSE;
}

namespace {

// The region goes in CX:DX (offset) and SI:DI (length).
BOOL LockCall(HFILE file, DWORD offset, DWORD length, LockAction action) {
    DOSREGS regs{};
    regs.bx = WORD(file);
    regs.cx = HIWORD(offset);
    regs.dx = LOWORD(offset);
    regs.si = HIWORD(length);
    regs.di = LOWORD(length);
    regs.ax = WORD(FnLockRegion << 8 | action);
    DOS3Call(&regs);
    return regs.carry ? FALSE : TRUE;
}

}  // namespace

BOOL DosLockRegion(HFILE file, DWORD offset, DWORD length) { return LockCall(file, offset, length, Lock); }
BOOL DosUnlockRegion(HFILE file, DWORD offset, DWORD length) { return LockCall(file, offset, length, Unlock); }

bool DosIsDirectory(LPCSTR path) {
    DOSREGS regs{};
    regs.dsdx = const_cast<LPSTR>(path);
    return CallDos(regs, FnGetAttributes) && (regs.cx & 0x10) != 0;
}

bool DosPathExists(LPCSTR path) {
    DOSREGS regs{};
    regs.dsdx = const_cast<LPSTR>(path);
    return CallDos(regs, FnGetAttributes);
}
