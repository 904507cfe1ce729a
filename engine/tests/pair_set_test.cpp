#include <gtest/gtest.h>

#include <cstdint>

#include "engine/pair_set.hpp"

namespace marzipod {
namespace {

TEST(PairSet, HoldsEachPairOnceThroughGrowthAndClearing) {
    PairSet set;
    // Pairs of neighbours and backdrop keys (second id 0), enough to grow the table many times.
    auto keyOf = [](std::int64_t i) { return i % 3 == 0 ? PairKey{i, 0} : PairKey{i, i + 1 + i % 7}; };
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
    EXPECT_EQ(set.marks(PairKey{7, 8}), 0);
}

}  // namespace
}  // namespace marzipod
