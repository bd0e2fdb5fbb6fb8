// Names to entry numbers for a folder listing (its host names, its 8.3
// names): one flat open-addressed table of hashes and entry numbers, the
// names themselves looked up in the entries through nameOf(number). Indexing
// a folder of a thousand entries allocates the table and nothing per entry.
#ifndef GLYVANT_PLATFORM_NAME_INDEX_H
#define GLYVANT_PLATFORM_NAME_INDEX_H

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform::dos {

class NameIndex {
public:
    static constexpr size_t npos = static_cast<size_t>(-1);

    // Makes room for count names without growing on the way.
    void Reserve(size_t count);
    // Indexes entry `index` under its name, nameOf(index); false, and nothing
    // changes, when an entry of that name is indexed already.
    template <typename NameOf>
    bool Insert(size_t index, NameOf nameOf);
    // The entry of name, or npos.
    template <typename NameOf>
    size_t Find(std::string_view name, NameOf nameOf) const;
    void Clear();

private:
    struct Slot {
        uint32_t hash = 0;
        uint32_t index = 0;  // entry number + 1; 0 for a free slot
    };
    std::vector<Slot> slots_;  // a power of two long, at most half full
    size_t count_ = 0;

    static uint32_t HashOf(std::string_view name);
    void Grow(size_t slots);
    // The slot holding name, or the free one it would take.
    template <typename NameOf>
    size_t SlotOf(std::string_view name, uint32_t hash, NameOf nameOf) const {
        size_t mask = slots_.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& slot = slots_[i];
            if (slot.index == 0 || (slot.hash == hash && nameOf(slot.index - 1) == name)) return i;
        }
    }
};

template <typename NameOf>
bool NameIndex::Insert(size_t index, NameOf nameOf) {
    if (2 * (count_ + 1) > slots_.size()) Grow(slots_.empty() ? 16 : 2 * slots_.size());
    std::string_view name = nameOf(index);
    uint32_t hash = HashOf(name);
    Slot& slot = slots_[SlotOf(name, hash, nameOf)];
    if (slot.index != 0) return false;
    slot = Slot{hash, static_cast<uint32_t>(index + 1)};
    ++count_;
    return true;
}

template <typename NameOf>
size_t NameIndex::Find(std::string_view name, NameOf nameOf) const {
    if (count_ == 0) return npos;
    const Slot& slot = slots_[SlotOf(name, HashOf(name), nameOf)];
    return slot.index == 0 ? npos : slot.index - 1;
}

}  // namespace platform::dos

#endif
