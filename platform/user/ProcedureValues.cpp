#include "ProcedureValues.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::user {
namespace {

// Values live in one 64K block so that they never look like small integers.
constexpr LONG kValueBase = 0x4E500000;
constexpr LONG kValueLimit = 0x4E50FFFF;

std::vector<WNDPROC>& Procedures() {
    static std::vector<WNDPROC> procedures;
    return procedures;
}

bool IsValue(intptr_t v) { return v > kValueBase && v <= kValueLimit; }

}  // namespace

LONG ProcedureValue(WNDPROC procedure) {
    if (!procedure) return 0;
    if (IsValue(reinterpret_cast<intptr_t>(procedure)))
        return static_cast<LONG>(reinterpret_cast<intptr_t>(procedure));
    std::vector<WNDPROC>& list = Procedures();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == procedure) return kValueBase + 1 + static_cast<LONG>(i);
    list.push_back(procedure);
    return kValueBase + static_cast<LONG>(list.size());
}

WNDPROC ProcedureFromValue(LONG value) {
    if (!IsValue(value)) return nullptr;
    size_t index = static_cast<size_t>(value - kValueBase - 1);
    return index < Procedures().size() ? Procedures()[index] : nullptr;
}

WNDPROC ResolveProcedure(WNDPROC pointerOrValue) {
    intptr_t raw = reinterpret_cast<intptr_t>(pointerOrValue);
    if (IsValue(raw)) return ProcedureFromValue(static_cast<LONG>(raw));
    return pointerOrValue;
}

}  // namespace platform::user
