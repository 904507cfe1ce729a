/*
 * Checks that a seeded generator repeats a fixed sequence, reduces seeds modulo 2^32, and keeps
 * empty, huge and infinite ranges defined. Each test compares two generators built from equal
 * seeds, so any extra or skipped draw shows up as a mismatch.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/rng.hpp"

namespace marzipod {
namespace {

TEST(Rng, SeedOneGivesTheKnownSequence) {
    Rng rng(1);
    EXPECT_EQ(rng.next(), 0.6270739405881613);
    EXPECT_EQ(rng.next(), 0.002735721180215478);
    EXPECT_EQ(rng.next(), 0.5274470399599522);

    // The integers are floor(10 × draw): 0.627… gives 6, 0.0027… gives 0 and 0.527… gives 5.
    Rng ints(1);
    std::vector<std::int64_t> drawn;
    for (int i = 0; i < 5; ++i) drawn.push_back(ints.integer(10));
    EXPECT_EQ(drawn, (std::vector<std::int64_t>{6, 0, 5, 9, 9}));
}

// 4294967297 is 2^32 + 1 and −4294967295 is −2^32 + 1, so both reduce to seed 1.
TEST(Rng, SeedsAreReducedModulo2To32) {
    Rng a(1), b(4294967297.0), c(-4294967295.0);
    for (int i = 0; i < 3; ++i) {
        double expected = a.next();
        EXPECT_EQ(b.next(), expected);
        EXPECT_EQ(c.next(), expected);
    }
}

TEST(Rng, EmptyRangesStillStepButEmptyPicksDoNot) {
    Rng stepped(1), reference(1);
    // An empty or negative range returns 0 but still uses up a draw, so the reference must take
    // two draws to stay level.
    EXPECT_EQ(stepped.integer(0), 0);
    EXPECT_EQ(stepped.integer(-3), 0);
    reference.next();
    reference.next();
    EXPECT_EQ(stepped.next(), reference.next());

    Rng picker(1), untouched(1);
    EXPECT_FALSE(picker.pick(std::vector<int>{}).has_value());
    EXPECT_EQ(picker.next(), untouched.next());
    Rng chooser(1);
    // Seed 1 gives floor(0.627… × 10) = 6 as the index, which is element 16.
    EXPECT_EQ(chooser.pick(std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19}), 16);
    Rng ranged(1);
    EXPECT_DOUBLE_EQ(ranged.range(-1, 1), 0.6270739405881613 * 2 - 1);
}

TEST(Rng, HugeCountsStayDefined) {
    Rng rng(1);
    // Counts this large come back as 2^53.
    EXPECT_EQ(rng.integer(1e300), 9007199254740992);
    EXPECT_EQ(rng.integer(INFINITY), 9007199254740992);
    EXPECT_GE(rng.integer(1e15), 0);
}

}  // namespace
}  // namespace marzipod
