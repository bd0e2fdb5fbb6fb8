// ResetMachine: the task's machine thrown away, to be built again on next use.
#include "kernel/MachineReset.h"

#include <platform_ext.h>

#include <vector>

#include "dos/CriticalError.h"
#include "dos/DosMachine.h"
#include "FileTable.h"
#include "GlobalMemory.h"
#include "Places.h"
#include "kernel/TempFiles.h"
#include "trace/FileSteps.h"

namespace platform::kernel {
namespace {

std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}

}  // namespace

bool AtMachineReset(void (*reset)()) {
    Resets().push_back(reset);
    return true;
}

}  // namespace platform::kernel

namespace platform {

void ResetMachine() {
    kernel::CloseAllFiles();
    kernel::FreeAllBlocks();
    kernel::ResetEnvironment();
    dos::ExchangeErrorMode(0);
    dos::ResetDosState();
    ClearFaults();
    steps::ResetSteps();
    ForgetTempFolders();
    const std::vector<void (*)()> resets = kernel::Resets();  // a reset may hand in another
    for (auto reset : resets) reset();
}

}  // namespace platform
