#include "pair_index.hpp"

#include <algorithm>
#include <utility>

namespace marzipod {

namespace {

bool before(const PairKey& a, const PairKey& b) { return a.low != b.low ? a.low < b.low : a.high < b.high; }

}  // namespace

void PairIndex::assign(std::vector<PairKey>& pairs) {
    // Mostly in order already: the pairs come as the walks handed them out.
    if (!std::is_sorted(pairs.begin(), pairs.end(), before)) std::sort(pairs.begin(), pairs.end(), before);
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    std::swap(keys, pairs);
    pairs.clear();
    start.clear();
    if (keys.empty()) return;
    firstLow = keys.front().low;
    // Ids are handed out one after another, so a level's ids lie close together.
    const auto spread = static_cast<std::uint64_t>(keys.back().low) - static_cast<std::uint64_t>(firstLow);
    if (spread > 8 * keys.size() + 4096) return;
    start.assign(static_cast<std::size_t>(spread) + 2, 0);
    for (const PairKey& key : keys) ++start[static_cast<std::size_t>(key.low - firstLow) + 1];
    for (std::size_t k = 1; k < start.size(); ++k) start[k] += start[k - 1];
}

bool PairIndex::contains(const PairKey& key) const {
    if (keys.empty()) return false;
    if (start.empty()) return std::binary_search(keys.begin(), keys.end(), key, before);
    if (key.low < firstLow) return false;
    const auto k = static_cast<std::uint64_t>(key.low) - static_cast<std::uint64_t>(firstLow);
    if (k + 1 >= start.size()) return false;
    for (std::uint32_t at = start[k]; at < start[k + 1]; ++at)
        if (keys[at].high == key.high) return true;
    return false;
}

}  // namespace marzipod
