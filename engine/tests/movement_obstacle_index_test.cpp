// The grid over the solid areas must answer exactly as a scan of the list.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "engine/obstacle_set.hpp"

namespace marzipod {
namespace {

// Makes repeatable random layouts from a seeded generator. Besides ordinary boxes it makes odd
// ones: no width, very long, aligned to 64 pixels, NaN x, and infinite x and width.
struct Layouts {
    std::mt19937 random;
    explicit Layouts(unsigned seed) : random(seed) {}

    double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); }
    // Returns 0 to n - 1 uniformly, so n must be at least 1.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    Rect rect() {
        switch (pick(12)) {
            case 0: return Rect{uniform(-100, 2000), uniform(-100, 1500), 0, uniform(0, 50)};  // no area
            case 1: return Rect{uniform(-3000, 0), uniform(0, 1500), 9000, 32};                // very long
            case 2: return Rect{std::round(uniform(0, 2000)), std::round(uniform(0, 1500)), 64, 64};  // whole pixels
            case 3: return Rect{std::numeric_limits<double>::quiet_NaN(), 10, 10, 10};
            case 4: return Rect{-std::numeric_limits<double>::infinity(), 0, std::numeric_limits<double>::infinity(), 50};
            // Taken on 7 of the 12 picks, cases 5 to 11.
            default: return Rect{uniform(-100, 2000), uniform(-100, 1500), uniform(0.5, 200), uniform(0.5, 200)};
        }
    }
    ObstacleEntry entry() {
        // The kind is one of the first three ObstacleKind values, and about one entry in eight
        // starts disabled.
        return ObstacleEntry{rect(), static_cast<ObstacleKind>(pick(3)), std::nullopt, pick(8) == 0};
    }
    Rect query() {
        // One query in twenty uses the odd rectangles above as the box.
        if (pick(20) == 0) return rect();
        // Boxes of sprites: some lined up with whole-pixel entries, to test touching edges.
        double x = pick(2) ? std::round(uniform(-200, 2200) / 64) * 64 : uniform(-200, 2200);
        double y = pick(2) ? std::round(uniform(-200, 1700) / 64) * 64 : uniform(-200, 1700);
        return Rect{x, y, uniform(0, 80), uniform(0, 80)};
    }
};

// scanQuery over the plain list gives the expected answer. query, hits and any must each agree
// with it. The kinds mask takes every value from 1 to 7, and ASSERT ends the loop at the first
// mismatch, naming that query.
void expectSameAnswers(const ObstacleSet& set, Layouts& layouts, int queries) {
    for (int q = 0; q < queries; ++q) {
        const Rect box = layouts.query();
        const auto kinds = static_cast<ObstacleKinds>(1 + layouts.pick(7));
        const auto expected = scanQuery(set.entries, box, kinds);
        ASSERT_EQ(set.query(box, kinds), expected) << "query " << q;
        ASSERT_EQ(set.hits(box, kinds), !expected.empty()) << "query " << q;
        // A condition on the entries found, as landing on platforms uses.
        const double line = layouts.uniform(-100, 1600);
        bool expectedAny = false;
        for (const ObstacleEntry* entry : expected) expectedAny = expectedAny || entry->rect.y >= line;
        ASSERT_EQ(set.any(box, kinds, [&](const ObstacleEntry& entry) { return entry.rect.y >= line; }), expectedAny);
    }
}

TEST(ObstacleIndex, AnswersAsTheListDoesOnRandomLayouts) {
    for (unsigned seed = 1; seed <= 30; ++seed) {
        Layouts layouts(seed);
        ObstacleSet set;
        // Seed 1 keeps the list empty, so an empty set is checked too.
        const int count = seed == 1 ? 0 : layouts.pick(400);
        for (int i = 0; i < count; ++i) set.entries.push_back(layouts.entry());
        expectSameAnswers(set, layouts, 300);

        // Objects stuck to the background add entries during play; doors open and close.
        for (int i = 0; i < 20; ++i) set.entries.push_back(layouts.entry());
        for (ObstacleEntry& entry : set.entries)
            if (layouts.pick(5) == 0) entry.disabled = !entry.disabled;
        expectSameAnswers(set, layouts, 300);
    }
}

TEST(ObstacleIndex, EdgesThatOnlyTouchNeverCount) {
    ObstacleSet set;
    set.entries.push_back(ObstacleEntry{Rect{64, 64, 64, 64}, ObstacleKind::Obstacle, std::nullopt, false});
    EXPECT_FALSE(set.hits(Rect{48, 64, 16, 16}, solidOnly));   // left edge
    EXPECT_FALSE(set.hits(Rect{128, 64, 16, 16}, solidOnly));  // right edge
    EXPECT_FALSE(set.hits(Rect{64, 128, 16, 16}, solidOnly));  // bottom edge
    // Overlapping by half a pixel at the corner does count.
    EXPECT_TRUE(set.hits(Rect{127.5, 127.5, 16, 16}, solidOnly));
    EXPECT_FALSE(set.hits(Rect{80, 80, 0, 16}, solidOnly));  // no area
    EXPECT_FALSE(set.hits(Rect{80, 80, 16, 16}, kindBit(ObstacleKind::Ladder)));
    set.entries[0].disabled = true;
    EXPECT_FALSE(set.hits(Rect{80, 80, 16, 16}, solidOnly));
}

TEST(ObstacleIndex, ABigLevelGetsASmallGrid) {
    ObstacleSet set;
    for (int i = 0; i < 2000; ++i)
        set.entries.push_back(ObstacleEntry{Rect{i * 37.0, (i % 40) * 50.0, 32, 32}, ObstacleKind::Obstacle, std::nullopt, false});
    // One query comes first, so the grid read below holds these entries. They spread over about
    // 74000 pixels of width, yet the grid must stay within 1024 columns and rows. No entry may
    // land in the everywhere list, and each 32-pixel box may take at most about four cells.
    set.hits(Rect{0, 0, 1, 1}, solidOnly);
    const ObstacleIndex& grid = set.index;
    EXPECT_LE(grid.columns, 1024);
    EXPECT_LE(grid.rows, 1024);
    EXPECT_TRUE(grid.everywhere.empty());
    // Each entry sits in a handful of cells, not in every one.
    EXPECT_LE(grid.items.size(), set.entries.size() * 4);
}

}  // namespace
}  // namespace marzipod
