// Fuzzes ReadFontNames: each input becomes a font file on a fresh DOS
// machine (its own temporary system drive), read for both names. Any output
// not NUL-terminated within 129 bytes, any byte written beyond, a result that
// is not the full name's length or a file left open aborts the run.
#include "fonts/ReadFontNames.h"

#include "fuzz/FuzzMachine.h"

#include <platform_ext.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

constexpr char Sentinel = '\x5A';

void CheckOutput(const char* buffer, const char* what) {
    if (!std::memchr(buffer, '\0', FontNameMaxBytes)) {
        std::fprintf(stderr, "%s is not terminated within 129 bytes\n", what);
        std::abort();
    }
    for (size_t i = FontNameMaxBytes; i < 256; ++i)
        if (buffer[i] != Sentinel) {
            std::fprintf(stderr, "%s: byte %zu written beyond 129\n", what, i);
            std::abort();
        }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzMachine machine;
    machine.Write(data, size);
    char full[256], copyright[256];
    std::memset(full, Sentinel, sizeof full);
    std::memset(copyright, Sentinel, sizeof copyright);
    platform::TraceStart();
    UINT result = ReadFontNames(machine.dos.c_str(), full, copyright);
    platform::TraceStop();
    CheckOutput(full, "full name");
    CheckOutput(copyright, "copyright");
    if (result != std::strlen(full)) {
        std::fprintf(stderr, "result %u is not the full name's length\n", unsigned(result));
        std::abort();
    }
    if (SuccessfulOpens() != platform::TraceCount("_lclose")) {
        std::fprintf(stderr, "the font file was left open\n");
        std::abort();
    }
    return 0;
}
