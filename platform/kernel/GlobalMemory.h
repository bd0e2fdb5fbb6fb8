// Global memory blocks behind 16-bit handles. Blocks never move here, so a
// locked address stays valid until the last unlock (and beyond, until freed).
#ifndef GLYVANT_PLATFORM_GLOBAL_MEMORY_H
#define GLYVANT_PLATFORM_GLOBAL_MEMORY_H

namespace platform::kernel {

// Frees every block (machine reset).
void FreeAllBlocks();

}  // namespace platform::kernel

#endif
