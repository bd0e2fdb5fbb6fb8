// Fuzzes the reader of the record of folders holding temporary files: any
// bytes either name no folder at all or are exactly the lines they name, each
// an absolute folder of a positive process id.
#include "../platform/kernel/TempFolderRecord.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    std::vector<platform::kernel::RecordedFolder> lines;
    if (!platform::kernel::ParseTempFolderRecord(bytes, lines)) {
        Require(lines.empty());
        return 0;
    }
    std::string again;
    for (const auto& line : lines) {
        Require(line.pid > 0 && !line.folder.empty() && line.folder[0] == '/');
        Require(line.folder.find('\n') == std::string::npos && line.folder.find('\0') == std::string::npos);
        again += platform::kernel::TempFolderLine(line);
    }
    Require(again == bytes);
    return 0;
}
