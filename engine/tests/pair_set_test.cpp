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

}  // namespace
}  // namespace marzipod
