#include "NameIndex.h"

#include <cstring>

namespace platform::dos {

// Eight bytes at a time, multiplied and folded: names are short, and every
// lookup hashes one.
uint32_t NameIndex::HashOf(std::string_view name) {
    constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
    uint64_t hash = name.size() * kMultiplier;
    const char* p = name.data();
    size_t left = name.size();
    for (; left >= 8; left -= 8, p += 8) {
        uint64_t word;
        std::memcpy(&word, p, 8);
        hash = (hash ^ word) * kMultiplier;
        hash ^= hash >> 29;
    }
    if (left > 0) {
        uint64_t word = 0;
        for (size_t i = 0; i < left; ++i) word |= uint64_t(static_cast<unsigned char>(p[i])) << (8 * i);
        hash = (hash ^ word) * kMultiplier;
        hash ^= hash >> 29;
    }
    return static_cast<uint32_t>(hash ^ (hash >> 32));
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
