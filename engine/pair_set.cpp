/*
 * Keeps the pairs in a power-of-two table, probed linearly from a hashed starting slot; a slot
 * whose low id is the reserved minimum is free. Only add claims slots, so insert and marks may
 * grow the table, while contains and marksOf only probe. No single pair is ever removed, so probe
 * runs stay unbroken, and clear frees all slots at once.
 */
#include "pair_set.hpp"

#include <algorithm>

namespace marzipod {

namespace {

std::uint64_t mix(const PairKey& key) {
    std::uint64_t h = static_cast<std::uint64_t>(key.low) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<std::uint64_t>(key.high) + 0x7F4A7C159E3779B9ull + (h << 6) + (h >> 2);
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 29);
}

}  // namespace

std::size_t PairSet::slotOf(const PairKey& key) const {
    const std::size_t mask = slots.size() - 1;
    std::size_t at = static_cast<std::size_t>(mix(key)) & mask;
    while (slots[at].key.low != emptyLow && !(slots[at].key == key)) at = (at + 1) & mask;
    return at;
}

bool PairSet::contains(const PairKey& key) const {
    if (count == 0) return false;
    return slots[slotOf(key)].key.low != emptyLow;
}

std::uint8_t PairSet::marksOf(const PairKey& key) const {
    if (count == 0) return 0;
    return slots[slotOf(key)].marks;
}

std::size_t PairSet::add(const PairKey& key) {
    // At most half full, so probes stay short and a free slot always exists.
    if (2 * (count + 1) > slots.size()) grow(std::max<std::size_t>(64, slots.size() * 2));
    const std::size_t at = slotOf(key);
    if (slots[at].key.low == emptyLow) {
        slots[at] = Slot{key, 0};
        ++count;
    }
    return at;
}

bool PairSet::insert(const PairKey& key) {
    const std::size_t before = count;
    add(key);
    return count != before;
}

std::uint8_t& PairSet::marks(const PairKey& key) { return slots[add(key)].marks; }

void PairSet::clear() {
    if (count == 0) return;
    std::fill(slots.begin(), slots.end(), Slot{});
    count = 0;
}

void PairSet::reserve(std::size_t pairs) {
    std::size_t length = std::max<std::size_t>(64, slots.size());
    while (length < 2 * pairs) length *= 2;
    if (length > slots.size()) grow(length);
}

void PairSet::grow(std::size_t length) {
    std::vector<Slot> old = std::move(slots);
    slots.assign(length, Slot{});
    for (const Slot& slot : old)
        if (slot.key.low != emptyLow) slots[slotOf(slot.key)] = slot;
}

}  // namespace marzipod
