// Fuzzes the program's reader of scalable font resource files (.FOT), which
// the Fonts panel uses to find an installed font's file: on any bytes it
// must agree with the platform's own reader, holding the same font file and
// name exactly when that one reads a whole resource. Each input is read as
// it stands and with its checksum made right, so the bytes behind the
// checksum are reached too.
#include "fonts/FontResourceFile.h"
#include "platform/gdi/FotFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr size_t ChecksumBytes = 4;

std::string WithChecksum(std::string bytes) {
    if (bytes.size() < ChecksumBytes) return bytes;
    size_t at = bytes.size() - ChecksumBytes;
    uint32_t crc = platform::gdi::FotChecksum(bytes, at);
    for (size_t i = 0; i < ChecksumBytes; ++i) bytes[at + i] = static_cast<char>(crc >> (8 * i));
    return bytes;
}

void Agree(const std::string& bytes) {
    FontResourceFile ours;
    platform::gdi::FotContents theirs;
    const bool read = DecodeFontResourceFile(bytes, ours);
    const bool platformRead = platform::gdi::DecodeFot(bytes, theirs) == platform::gdi::FotCheck::Ok;
    if (read != platformRead || ours.fontFile != theirs.fontFile || ours.fullName != theirs.fullName) {
        std::fprintf(stderr, "fontresource: the readers disagree\n");
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    Agree(bytes);
    Agree(WithChecksum(bytes));
    return 0;
}
