// ResetMachine: the task's machine thrown away, to be built again on next use.
#include <platform_ext.h>

#include "dos/CriticalError.h"
#include "dos/DosState.h"
#include "gdi/FontResources.h"
#include "kernel/FileTable.h"
#include "kernel/GlobalMemory.h"
#include "kernel/Places.h"

namespace platform {

void ResetMachine() {
    kernel::CloseAllFiles();
    kernel::FreeAllBlocks();
    kernel::ResetEnvironment();
    dos::ExchangeErrorMode(0);
    dos::ResetDosState();
    ClearFaults();
    gdi::ResetFontResources();
}

}  // namespace platform
