// Fuzzes the install journal's record reader: any bytes either hold no record
// or a record that writes back as the very same bytes.
#include "fonts/InstallRecord.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    InstallRecord record;
    if (!DecodeInstallRecord(bytes, record)) {
        if (!record.key.empty() || !record.value.empty() || !record.files.empty()) std::abort();
        return 0;
    }
    std::string again;
    if (!EncodeInstallRecord(record, again) || again != bytes) std::abort();
    return 0;
}
