#pragma once
// A set of object pairs written once and then only read, as the collision
// tracker keeps the pairs that touched in the previous tick: the pairs in
// order, and for each first id where its pairs begin. A crowd's pair tests
// go through the objects in stacking order, which is mostly id order, so the
// look-ups read both lists nearly straight through instead of jumping about
// a hash table.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "pair_set.hpp"

namespace marzipod {

struct PairIndex {
    // Holds exactly the given pairs (in any order, repeats allowed); `pairs` is used up.
    void assign(std::vector<PairKey>& pairs);
    bool contains(const PairKey& key) const;
    std::size_t size() const { return keys.size(); }

private:
    std::vector<PairKey> keys;  // ascending, each once
    // The pairs whose first id is firstLow + k are keys[start[k] .. start[k + 1]);
    // none when the first ids spread too far apart, and a search finds them.
    std::int64_t firstLow = 0;
    std::vector<std::uint32_t> start;
};

}  // namespace marzipod
