// Names to entry numbers for a folder listing (its host names, its 8.3
// names): one flat open-addressed table holding views of the names, so
// indexing a folder of a thousand entries allocates the table and nothing
// per entry. The names viewed must stay where they are while indexed.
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
    // Indexes name as entry `index`; false, and nothing changes, when the name
    // is indexed already.
    bool Insert(std::string_view name, size_t index);
    // The entry of name, or npos.
    size_t Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != npos; }
    size_t Size() const { return count_; }
    void Clear();

private:
    struct Slot {
        std::string_view name;
        uint32_t hash = 0;
        uint32_t index = 0;  // entry number + 1; 0 for a free slot
    };
    std::vector<Slot> slots_;  // a power of two long, at most half full
    size_t count_ = 0;

    size_t SlotOf(std::string_view name, uint32_t hash) const;  // its slot, or the free one it would take
    void Grow(size_t slots);
};

}  // namespace platform::dos

#endif
