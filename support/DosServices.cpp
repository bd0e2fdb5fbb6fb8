#include "support/DosServices.h"

namespace {

// DOS function numbers, passed in AH.
enum DosFunction : WORD {
    FnGetDefaultDrive = 0x19,
    FnDeleteFile = 0x41,
    FnGetCurrentDirectory = 0x47,
};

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
