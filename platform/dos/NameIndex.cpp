#include "dos/NameIndex.h"

#include <functional>

namespace platform::dos {

uint32_t NameIndex::HashOf(std::string_view name) {
    return static_cast<uint32_t>(std::hash<std::string_view>()(name));
}

void NameIndex::Reserve(size_t count) {
    size_t slots = 16;
    while (slots < 2 * count) slots *= 2;
    if (slots > slots_.size()) Grow(slots);
}

void NameIndex::Clear() {
    slots_.assign(slots_.size(), Slot{});
    count_ = 0;
}

// The names indexed are all different: moving them needs their hashes alone.
void NameIndex::Grow(size_t slots) {
    std::vector<Slot> old(slots);
    old.swap(slots_);
    size_t mask = slots - 1;
    for (const Slot& slot : old) {
        if (slot.index == 0) continue;
        size_t i = slot.hash & mask;
        while (slots_[i].index != 0) i = (i + 1) & mask;
        slots_[i] = slot;
    }
}

}  // namespace platform::dos
