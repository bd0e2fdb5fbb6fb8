// The symbolic names a resource script may use for numbers: window, dialog and
// control styles (WS_, DS_, ES_, BS_, LBS_, CBS_, SS_), virtual keys (VK_) and
// the standard dialog ids (IDOK ...), with Windows 3.1's values. The one place
// these values live in the compiler.
#ifndef GLYVANT_TOOLS_RESCOMP_SYMBOL_TABLE_H
#define GLYVANT_TOOLS_RESCOMP_SYMBOL_TABLE_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace rescomp {

struct Symbol {
    const char* name;
    uint32_t value;
};

// Names match exactly, as the C macros of the same name would.
std::optional<uint32_t> LookupSymbol(std::string_view name);

// The whole table, for checks against the platform's header.
const Symbol* SymbolTableBegin();
const Symbol* SymbolTableEnd();

}  // namespace rescomp

#endif
