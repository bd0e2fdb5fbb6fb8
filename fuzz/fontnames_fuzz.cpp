// Fuzzes ReadFontNames: each input becomes a font file on a fresh DOS
// machine (its own temporary system drive), read for both names. Any output
// not NUL-terminated within 129 bytes, any byte written beyond, a result that
// is not the full name's length or a file left open aborts the run.
#include "fonts/ReadFontNames.h"

#include <platform_ext.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

constexpr char Sentinel = '\x5A';

struct FuzzMachine {
    std::string root, host, dos;

    FuzzMachine() {
        char pattern[] = "/tmp/glyvant-fuzz-XXXXXX";
        if (!mkdtemp(pattern)) std::abort();
        root = pattern;
        setenv("XDG_DATA_HOME", root.c_str(), 1);
        platform::ResetMachine();
        // On the machine's drive C:, so that its DOS name does not depend on
        // the other entries of /tmp (their aliases shift as they come and go).
        std::filesystem::create_directories(root + "/glyvant/c");
        host = root + "/glyvant/c/input.ttf";
        Write(nullptr, 0);
        if (!platform::HostToDosPath(host, dos, true)) std::abort();
    }
    ~FuzzMachine() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    void Write(const uint8_t* data, size_t size) const {
        FILE* f = std::fopen(host.c_str(), "wb");
        if (!f) std::abort();
        if (size && std::fwrite(data, 1, size, f) != size) std::abort();
        std::fclose(f);
    }
};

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

size_t SuccessfulOpens() {
    size_t opened = 0;
    for (const platform::TraceEntry& e : platform::Trace())
        if (e.call == "_lopen" && e.result != HFILE_ERROR) ++opened;
    return opened;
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
