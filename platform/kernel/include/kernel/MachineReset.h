// What ResetMachine (platform_ext.h) throws away beyond the kernel and the
// DOS view: a module above the kernel whose state is built from the machine
// (the font table holds the fonts WIN.INI registers) hands in its own reset
// when it first builds that state, and ResetMachine runs it after its own.
#ifndef GLYVANT_PLATFORM_KERNEL_MACHINE_RESET_H
#define GLYVANT_PLATFORM_KERNEL_MACHINE_RESET_H

namespace platform::kernel {

// Runs `reset` on every ResetMachine from now on, in the order handed in.
// Returns true, so that a function-local static can hand it in once.
bool AtMachineReset(void (*reset)());

}  // namespace platform::kernel

#endif
