// A fresh DOS machine of its own for a fuzz target: a temporary data folder
// (XDG_DATA_HOME) with its system drive C:, and one input file on it that
// each run rewrites, so that a target reads the input through the program's
// own file calls by its DOS path.
#ifndef GLYVANT_FUZZ_FUZZ_MACHINE_H
#define GLYVANT_FUZZ_FUZZ_MACHINE_H

#include <platform_ext.h>
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

struct FuzzMachine {
    std::string root;  // the data folder
    std::string host;  // the input file on the host
    std::string dos;   // its DOS path

    // inputName: the input file's name on drive C:, in its root so that its
    // DOS name does not depend on the other entries of the parent folder
    // (their aliases shift as they come and go). parent: the host folder the
    // data folder is made in.
    explicit FuzzMachine(const char* inputName = "input.ttf", const std::string& parent = "/tmp") {
        std::string pattern = parent + "/glyvant-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        root = pattern;
        setenv("XDG_DATA_HOME", root.c_str(), 1);
        platform::ResetMachine();
        std::filesystem::create_directories(root + "/glyvant/c");
        host = root + "/glyvant/c/" + inputName;
        Write(nullptr, 0);
        if (!platform::HostToDosPath(host, dos, true)) std::abort();
    }
    ~FuzzMachine() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    FuzzMachine(const FuzzMachine&) = delete;
    FuzzMachine& operator=(const FuzzMachine&) = delete;

    // The input file now holds these bytes.
    void Write(const uint8_t* data, size_t size) const {
        FILE* f = std::fopen(host.c_str(), "wb");
        if (!f) std::abort();
        if (size && std::fwrite(data, 1, size, f) != size) std::abort();
        std::fclose(f);
    }
};

// The files opened successfully since the trace started, as the trace
// counts them: a reader that leaves one open shows as one more open than
// closes.
inline size_t SuccessfulOpens() {
    size_t opened = 0;
    for (const platform::TraceEntry& e : platform::Trace())
        if (e.call == "_lopen" && e.result != HFILE_ERROR) ++opened;
    return opened;
}

#endif
