#include "dos/NameIndex.h"

#include <functional>

namespace platform::dos {
namespace {

uint32_t HashOf(std::string_view name) { return static_cast<uint32_t>(std::hash<std::string_view>()(name)); }

}  // namespace

void NameIndex::Reserve(size_t count) {
    size_t slots = 16;
    while (slots < 2 * count) slots *= 2;
    if (slots > slots_.size()) Grow(slots);
}

size_t NameIndex::SlotOf(std::string_view name, uint32_t hash) const {
    size_t mask = slots_.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (slot.index == 0 || (slot.hash == hash && slot.name == name)) return i;
    }
}

bool NameIndex::Insert(std::string_view name, size_t index) {
    if (2 * (count_ + 1) > slots_.size()) Grow(slots_.empty() ? 16 : 2 * slots_.size());
    uint32_t hash = HashOf(name);
    Slot& slot = slots_[SlotOf(name, hash)];
    if (slot.index != 0) return false;
    slot = Slot{name, hash, static_cast<uint32_t>(index + 1)};
    ++count_;
    return true;
}

size_t NameIndex::Find(std::string_view name) const {
    if (count_ == 0) return npos;
    const Slot& slot = slots_[SlotOf(name, HashOf(name))];
    return slot.index == 0 ? npos : slot.index - 1;
}

void NameIndex::Clear() {
    slots_.assign(slots_.size(), Slot{});
    count_ = 0;
}

void NameIndex::Grow(size_t slots) {
    std::vector<Slot> old;
    old.swap(slots_);
    slots_.resize(slots);
    for (const Slot& slot : old)
        if (slot.index != 0) slots_[SlotOf(slot.name, slot.hash)] = slot;
}

}  // namespace platform::dos
