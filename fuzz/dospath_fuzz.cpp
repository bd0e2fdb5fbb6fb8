// Fuzzes the reading of a typed path: each input, cut at its first NUL, is
// a path field's or the directory dialog's text, normalised on a fresh DOS
// machine (its own temporary system drive). A result that is not
// its own normal form, an answer that disagrees with its fault, a fault
// naming no component of the text, or a name the dialog's check refuses that
// normalising accepts aborts the run.
#include "support/DosPath.h"

#include "fuzz/FuzzMachine.h"

#include <platform_ext.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzMachine machine;
    std::string text(reinterpret_cast<const char*>(data), size);
    text = text.c_str();  // as a field holds it: up to its first NUL

    char out[256];
    std::memset(out, 0x5A, sizeof out);
    DosPathFault fault;
    bool ok = NormalizeDosPath(text.c_str(), nullptr, out, sizeof out, &fault);
    Require(ok == (fault.kind == DosPathFault::None));
    Require(std::memchr(out, '\0', DosPathMax + 1) != nullptr);
    if (ok) {
        // The normal form is a fixed point, and a directory is no longer.
        char again[256];
        Require(NormalizeDosPath(out, nullptr, again, sizeof again));
        Require(std::strcmp(out, again) == 0);
        Require(std::strlen(out) <= DosPathMax);
    } else {
        Require(out[0] == '\0');
        if (fault.kind == DosPathFault::NotADosName || fault.kind == DosPathFault::Wildcard)
            Require(!fault.name.empty() && text.find(fault.name) != std::string::npos);
    }
    std::string name;
    if (FindNonDosName(text.c_str(), name)) {
        Require(!ok);
        Require(!name.empty() && text.find(name) != std::string::npos);
    }
    return 0;
}
