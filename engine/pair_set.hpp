#pragma once
// A set of object pairs in one flat table (open addressing, linear probing),
// each pair with a few bits of marks. The collision tracker asks it tens of
// thousands of times a tick in a crowded level; a node per pair, as a
// standard set makes, costs more than the test itself. Clearing keeps the
// storage for the next tick.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace marzipod {

// A pair of instances by id, smaller first; an object and the backgrounds
// use the second id 0, which no instance has.
struct PairKey {
    std::int64_t low = 0, high = 0;
    bool operator==(const PairKey&) const = default;
};

struct PairSet {
    bool contains(const PairKey& key) const;
    bool insert(const PairKey& key);  // true when it was not there yet
    // The marks of a pair, added with none when it was not there yet. The
    // reference holds until the next insertion.
    std::uint8_t& marks(const PairKey& key);
    std::uint8_t marksOf(const PairKey& key) const;  // none when it is not there
    void clear();
    void reserve(std::size_t pairs);  // room for this many without growing
    std::size_t size() const { return count; }

    // Calls visit(key, marks) for every pair, in no particular order.
    template <class Visit>
    void forEach(Visit visit) const {
        for (const Slot& slot : slots)
            if (slot.key.low != emptyLow) visit(slot.key, slot.marks);
    }

private:
    static constexpr std::int64_t emptyLow = std::numeric_limits<std::int64_t>::min();
    struct Slot {
        PairKey key{emptyLow, 0};  // low == emptyLow: free
        std::uint8_t marks = 0;
    };
    std::vector<Slot> slots;  // a power of two long
    std::size_t count = 0;

    std::size_t slotOf(const PairKey& key) const;  // its slot, or the free one where it would go
    std::size_t add(const PairKey& key);           // its slot, taken now if it was free
    void grow(std::size_t length);
};

}  // namespace marzipod
