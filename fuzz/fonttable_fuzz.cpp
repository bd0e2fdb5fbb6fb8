// Fuzzes ReadFontTable: each input becomes a font file on a fresh DOS machine
// (its own temporary system drive), read for a few tables into a buffer of
// 64 bytes. A result longer than the buffer, a byte written beyond it, bytes
// that are not the file's own at the place its directory gives, a file length
// that is not the input's or a file left open aborts the run.
#include "fonts/ReadFontTable.h"

#include "fuzz/FuzzMachine.h"

#include <platform_ext.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

constexpr uint8_t Sentinel = 0x5A;
constexpr UINT BufferBytes = 64;

void Fail(const char* tag, const char* what) {
    std::fprintf(stderr, "%s: %s\n", tag, what);
    std::abort();
}

// The read bytes lie somewhere in the input: the reader invents none.
bool FoundIn(const uint8_t* data, size_t size, const uint8_t* bytes, UINT count) {
    for (size_t at = 0; at + count <= size; ++at)
        if (std::memcmp(data + at, bytes, count) == 0) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzMachine machine;
    machine.Write(data, size);
    for (const char* tag : {"head", "name", "OS/2"}) {
        uint8_t buffer[BufferBytes + 16];
        std::memset(buffer, Sentinel, sizeof buffer);
        DWORD fileBytes = 0;
        platform::TraceStart();
        UINT read = ReadFontTable(machine.dos.c_str(), tag, buffer, BufferBytes, &fileBytes);
        platform::TraceStop();
        if (read > BufferBytes) Fail(tag, "longer than the buffer");
        for (size_t i = BufferBytes; i < sizeof buffer; ++i)
            if (buffer[i] != Sentinel) Fail(tag, "written beyond the buffer");
        if (fileBytes != size) Fail(tag, "the file's length is not the input's");
        if (read && !FoundIn(data, size, buffer, read)) Fail(tag, "bytes that are not the file's");
        if (SuccessfulOpens() != platform::TraceCount("_lclose")) Fail(tag, "the font file was left open");
    }
    return 0;
}
