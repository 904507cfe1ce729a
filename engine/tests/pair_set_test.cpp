/*
 * Tests the collision pair containers. PairSet keeps a growing set of id pairs, each with a byte
 * of marks, and can be reused after clear. PairIndex is filled all at once by assign and answers
 * contains. Each test checks exact membership against keys that were put in and keys that were
 * not.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "engine/pair_index.hpp"
#include "engine/pair_set.hpp"

namespace marzipod {
namespace {

TEST(PairSet, HoldsEachPairOnceThroughGrowthAndClearing) {
    PairSet set;
    // Pairs of neighbours and backdrop keys (second id 0), enough to grow the table many times.
    auto keyOf = [](std::int64_t i) { return i % 3 == 0 ? PairKey{i, 0} : PairKey{i, i + 1 + i % 7}; };
    // The second round checks that a cleared set accepts the same keys again.
    for (int round = 0; round < 2; ++round) {
        for (std::int64_t i = 1; i <= 5000; ++i) EXPECT_TRUE(set.insert(keyOf(i))) << i;
        for (std::int64_t i = 1; i <= 5000; ++i) EXPECT_FALSE(set.insert(keyOf(i))) << i;
        EXPECT_EQ(set.size(), 5000u);
        for (std::int64_t i = 1; i <= 5000; ++i) ASSERT_TRUE(set.contains(keyOf(i))) << i;
        EXPECT_FALSE(set.contains(PairKey{2, 2}));
        EXPECT_FALSE(set.contains(PairKey{5001, 0}));
        EXPECT_FALSE(set.contains(PairKey{3, 4}));  // 3 is only in {3, 0}
        set.clear();
        EXPECT_EQ(set.size(), 0u);
        EXPECT_FALSE(set.contains(keyOf(1)));
    }
}

TEST(PairSet, KeepsEachPairsMarksThroughGrowthAndForgetsThemWhenCleared) {
    PairSet set;
    for (std::int64_t i = 1; i <= 3000; ++i) {
        // marks adds a missing pair and returns a reference to its byte, so writing through the
        // reference stores the mark.
        std::uint8_t& marks = set.marks(PairKey{i, i + 1});
        EXPECT_EQ(marks, 0) << i;  // a new pair starts with none
        marks = static_cast<std::uint8_t>(i % 8);
    }
    EXPECT_EQ(set.size(), 3000u);
    std::int64_t visited = 0;
    set.forEach([&](const PairKey& key, std::uint8_t marks) {
        EXPECT_EQ(marks, key.low % 8) << key.low;
        ++visited;
    });
    EXPECT_EQ(visited, 3000);
    EXPECT_EQ(set.marks(PairKey{7, 8}), 7);
    EXPECT_FALSE(set.insert(PairKey{7, 8}));
    set.clear();
    // Asking for marks after clear adds the pair afresh, with 0.
    EXPECT_EQ(set.marks(PairKey{7, 8}), 0);
}

TEST(PairIndex, HoldsExactlyTheGivenPairsWhetherTheIdsLieCloseOrFarApart) {
    // Close ids are looked up through the first id's place, far-apart ones by searching.
    for (const std::int64_t stride : {1, 1000000}) {
        std::vector<PairKey> given;
        std::set<std::pair<std::int64_t, std::int64_t>> expected;
        for (std::int64_t i = 1; i <= 3000; ++i) {
            // 7919 shares no factor with 2000, so each run of 2000 values of i gives each first id
            // once.
            const std::int64_t low = (i * 7919) % 2000 * stride + 1;  // out of order, each first id up to twice
            const PairKey key = i % 5 == 0 ? PairKey{low, 0} : PairKey{low, low + stride * (1 + i % 3)};
            given.push_back(key);
            if (i % 4 == 0) given.push_back(key);  // repeats
            expected.emplace(key.low, key.high);
        }
        PairIndex index;
        index.assign(given);
        EXPECT_EQ(index.size(), expected.size()) << stride;
        // The sweep reaches one first id past each end and a fifth step that is never used, so
        // misses are checked as well as hits.
        for (std::int64_t low = -1; low <= 2001; ++low)
            for (std::int64_t step = 0; step <= 4; ++step) {
                const PairKey key{low * stride + 1, step == 0 ? 0 : low * stride + 1 + stride * step};
                EXPECT_EQ(index.contains(key), expected.count({key.low, key.high}) == 1) << key.low << ", " << key.high;
            }
        std::vector<PairKey> none;
        // Assigning an empty list leaves nothing in the index.
        index.assign(none);
        EXPECT_FALSE(index.contains(PairKey{1, 0}));
    }
}

}  // namespace
}  // namespace marzipod
