/*
 * Checks the geometry behind collisions: strict box overlap and intersection, whether two placed
 * masks share a solid pixel, the side an object hits, leaving or being outside the play area, and
 * the normal from background obstacles. Most tests are tables of named cases, and symmetric
 * helpers are also run with their inputs swapped. masksOverlap is checked against a plain
 * pixel-by-pixel version over thousands of random masks drawn from a fixed seed, so a failing
 * round can be replayed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/collision.hpp"
#include "engine/image_store.hpp"
#include "engine/scene.hpp"
#include "test_games.hpp"

namespace marzipod {
namespace {

struct OverlapCase {
    const char* what;
    Rect a, b;
    bool overlaps;
};

// Overlap is strict. Boxes that only meet at an edge or a corner do not overlap, and a box with no
// width or height never overlaps, even when it lies inside another.
TEST(Overlap, EdgesAndEmptyBoxesNeverOverlap) {
    const std::vector<OverlapCase> cases = {
        {"side by side, touching edges", {0, 0, 32, 32}, {32, 0, 32, 32}, false},
        {"one pixel into each other", {0, 0, 32, 32}, {31, 0, 32, 32}, true},
        {"stacked, touching edges", {0, 0, 32, 32}, {0, 32, 32, 32}, false},
        {"a sliver of overlap", {0, 0, 32, 32}, {31.999, 31.999, 5, 5}, true},
        {"one inside the other", {0, 0, 100, 100}, {10, 10, 5, 5}, true},
        {"no width", {0, 0, 0, 32}, {-10, -10, 50, 50}, false},
        {"no height", {-10, -10, 50, 50}, {0, 0, 32, 0}, false},
        {"a point inside", {5, 5, 0, 0}, {0, 0, 10, 10}, false},
        {"diagonal corners meeting", {0, 0, 10, 10}, {10, 10, 10, 10}, false},
    };
    for (const OverlapCase& c : cases) {
        EXPECT_EQ(overlap(c.a, c.b), c.overlaps) << c.what;
        EXPECT_EQ(overlap(c.b, c.a), c.overlaps) << c.what << " (swapped)";
        // intersection must give a box exactly when overlap says yes.
        EXPECT_EQ(intersection(c.a, c.b).has_value(), c.overlaps) << c.what;
    }
    // x runs from max(0, 20) = 20 to min(32, 52) = 32, so w = 12; y runs from 10 to min(32, 42) =
    // 32, so h = 22.
    const auto shared = intersection({0, 0, 32, 32}, {20, 10, 32, 32});
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->x, 20);
    EXPECT_EQ(shared->y, 10);
    EXPECT_EQ(shared->w, 12);
    EXPECT_EQ(shared->h, 22);
}

// A mask from rows of '#' (solid) and '.' (clear).
ImageInfo maskOf(const std::vector<std::string>& rows) {
    // Each character gives one byte in row order, 1 for '#' and 0 otherwise. Width comes from the
    // first row, and the info is marked as having a bitmap, with its final field left null.
    auto mask = std::make_shared<std::vector<std::uint8_t>>();
    for (const std::string& row : rows)
        for (char c : row) mask->push_back(c == '#' ? 1 : 0);
    return ImageInfo{static_cast<std::int64_t>(rows.front().size()), static_cast<std::int64_t>(rows.size()), mask,
                     true, nullptr};
}

struct MaskCase {
    const char* what;
    Rect boxA, boxB;
    bool touch;
};

TEST(MasksOverlap, OnlySharedSolidPixelsCount) {
    // A ring: solid border, clear inside.
    const ImageInfo ring = maskOf({"####", "#..#", "#..#", "####"});
    // A dot in the bottom-right corner only.
    const ImageInfo corner = maskOf({"....", "....", "....", "...#"});
    // The dot is the corner picture's cell (3, 3). At box (0, 0) it lands on the ring's border
    // cell (3, 3); at (-1, -1) it lands on (2, 2), in the hole; at (1, 1) it lands on (4, 4), past
    // the ring. At -1.5 it spans places 1.5 to 2.5, reaching only hole cells 1 and 2; at -0.5 it
    // spans 2.5 to 3.5 and reaches border cell 3.
    const std::vector<MaskCase> cases = {
        {"dot over the ring's border", {0, 0, 4, 4}, {0, 0, 4, 4}, true},
        {"dot inside the ring's hole", {0, 0, 4, 4}, {-1, -1, 4, 4}, false},
        {"dot just outside the ring", {0, 0, 4, 4}, {1, 1, 4, 4}, false},
        {"a pixel and a half into the hole", {0, 0, 4, 4}, {-1.5, -1.5, 4, 4}, false},
        {"half a pixel off still lands on the border", {0, 0, 4, 4}, {-0.5, -0.5, 4, 4}, true},
        {"boxes apart", {0, 0, 4, 4}, {10, 10, 4, 4}, false},
    };
    for (const MaskCase& c : cases) {
        // Each case also runs with the pictures swapped, which must not change the answer.
        EXPECT_EQ(masksOverlap(ring, c.boxA, corner, c.boxB), c.touch) << c.what;
        EXPECT_EQ(masksOverlap(corner, c.boxB, ring, c.boxA), c.touch) << c.what << " (swapped)";
    }
}

TEST(MasksOverlap, WithoutAMaskTheBoxesDecide) {
    const ImageInfo clear = maskOf({"..", ".."});
    // This picture has a size but no mask, so it counts as solid over its whole box.
    const ImageInfo sizeOnly{2, 2, nullptr, false, nullptr};
    // The boxes share (1, 1) to (2, 2), so they touch even though every pixel of clear is clear.
    EXPECT_TRUE(masksOverlap(sizeOnly, {0, 0, 2, 2}, clear, {1, 1, 2, 2}));
    // Boxes that only meet at x = 2 share nothing.
    EXPECT_FALSE(masksOverlap(sizeOnly, {0, 0, 2, 2}, clear, {2, 0, 2, 2}));
    // Two masks with no solid pixel never touch.
    EXPECT_FALSE(masksOverlap(clear, {0, 0, 2, 2}, clear, {1, 1, 2, 2}));
}

// The plain pixel-by-pixel answer, to check the quick one against.
bool masksOverlapByPixel(const ImageInfo& a, const Rect& boxA, const ImageInfo& b, const Rect& boxB) {
    // With no shared box there is no touch; a missing mask on either side leaves the boxes to
    // decide.
    std::optional<Rect> both = intersection(boxA, boxB);
    if (!both) return false;
    if (!a.mask || !b.mask) return true;
    // Walks every whole place cell the shared box reaches, from its floored top-left to its ceiled
    // bottom-right. Each cell maps to a picture row and column by flooring its distance from that
    // picture's box origin.
    for (auto r = static_cast<long long>(std::floor(both->y)); r < std::ceil(both->bottom()); ++r)
        for (auto c = static_cast<long long>(std::floor(both->x)); c < std::ceil(both->right()); ++c) {
            auto ra = static_cast<long long>(std::floor(static_cast<double>(r) - boxA.y));
            auto rb = static_cast<long long>(std::floor(static_cast<double>(r) - boxB.y));
            auto ca = static_cast<long long>(std::floor(static_cast<double>(c) - boxA.x));
            auto cb = static_cast<long long>(std::floor(static_cast<double>(c) - boxB.x));
            // Cells that map outside either picture are skipped.
            if (ra < 0 || ra >= a.height || rb < 0 || rb >= b.height || ca < 0 || ca >= a.width || cb < 0 ||
                cb >= b.width)
                continue;
            auto ia = static_cast<std::size_t>(ra * a.width + ca), ib = static_cast<std::size_t>(rb * b.width + cb);
            // The size checks treat any cell past the end of a mask shorter than width * height as
            // clear.
            if (ia < a.mask->size() && ib < b.mask->size() && (*a.mask)[ia] && (*b.mask)[ib]) return true;
        }
    return false;
}

TEST(MasksOverlap, AgreesWithThePixelByPixelAnswer) {
    // Sparse random masks, some wider than a stretch of 64 columns, some
    // shorter than their picture, some with their rows as bits (decoded
    // pictures up to 64 wide), placed at whole and fractional places near
    // the origin and further out, where the rows as bits serve.
    std::mt19937 random(11);
    // Each pixel is solid with a chance of 1 in 9, and shortened halves the mask's length.
    // asDecoded builds the info through maskedImage instead of holding the bytes directly.
    auto randomMask = [&](std::int64_t width, std::int64_t height, bool shortened, bool asDecoded) {
        std::vector<std::uint8_t> mask;
        for (std::int64_t i = 0; i < width * height; ++i) mask.push_back(random() % 9 == 0 ? 1 : 0);
        if (shortened) mask.resize(mask.size() / 2);
        if (asDecoded) return maskedImage(width, height, std::move(mask));
        return ImageInfo{width, height, std::make_shared<std::vector<std::uint8_t>>(std::move(mask)), true, nullptr};
    };
    // The whole part spreads evenly from around - span / 2 to around + span / 2, for example -20
    // to 20 for span 40. Half the time, thousandths from 0 to 0.999 are added.
    auto place = [&](std::int64_t span, double around) {
        const double whole = around + static_cast<double>(static_cast<std::int64_t>(random() % (span + 1)) - span / 2);
        return random() % 2 ? whole : whole + static_cast<double>(random() % 1000) / 1000;
    };
    int touches = 0, asBits = 0;
    for (int round = 0; round < 6000; ++round) {
        // Even rounds keep widths within 64, and two rounds in three go through maskedImage.
        // Rounds 0 and 1 of every four sit near 0; the other two sit near 150.
        const bool narrow = round % 2 == 0, asDecoded = round % 3 != 0;
        const double around = round % 4 < 2 ? 0 : 150;
        // Heights stay within 6 and y varies over only 6 places, so rows are often shared and
        // pairs meet often.
        const std::int64_t wa = 1 + random() % (narrow ? 64 : 150), ha = 1 + random() % 6,
                           wb = 1 + random() % (narrow ? 64 : 150), hb = 1 + random() % 6;
        // Every 17th round shortens a, and every 13th shortens b.
        const ImageInfo a = randomMask(wa, ha, round % 17 == 0, asDecoded);
        const ImageInfo b = randomMask(wb, hb, round % 13 == 0, asDecoded);
        const Rect boxA{place(40, around), place(6, around), static_cast<double>(wa), static_cast<double>(ha)};
        const Rect boxB{place(40, around), place(6, around), static_cast<double>(wb), static_cast<double>(hb)};
        const bool expected = masksOverlapByPixel(a, boxA, b, boxB);
        // ASSERT stops at the first disagreement and names its round.
        ASSERT_EQ(masksOverlap(a, boxA, b, boxB), expected) << "round " << round;
        touches += expected;
        // Counts rounds where both infos hold row bits and sit near 150.
        asBits += a.maskRows && b.maskRows && around > 0;
    }
    // The bounds make sure both answers come up many times, and asBits makes sure the row-bit path
    // ran in enough rounds.
    EXPECT_GT(touches, 1200);
    EXPECT_LT(touches, 4800);
    EXPECT_GT(asBits, 500);

    // A hair past 0, the place's column 1 is the picture's column 1 (1 - 1e-17 rounds to 1), not 0.
    const ImageInfo rightHalf = maskedImage(2, 1, {0, 1}), dot = maskedImage(1, 1, {1});
    EXPECT_TRUE(masksOverlap(rightHalf, {1e-17, 0, 2, 1}, dot, {1, 0, 1, 1}));
    EXPECT_TRUE(masksOverlapByPixel(rightHalf, {1e-17, 0, 2, 1}, dot, {1, 0, 1, 1}));
}

struct NormalCase {
    const char* what;
    Rect box, prevBox, other;
    int nx, ny;
};

// collisionNormal(box, prevBox, other) gives the face of other that box came through, as a unit
// normal pointing out of that face. Moving right, the previous right edge sits at the wall's left
// edge, 100, and the new one is at 104, so the left face was crossed and nx = -1. The diagonal
// case crossed two faces at once and gets (-1, -1).
TEST(CollisionNormal, SideOfImpact) {
    const Rect wall{100, 0, 20, 200};
    const Rect floor{0, 100, 300, 20};
    const std::vector<NormalCase> cases = {
        {"moving right into a wall", {88, 50, 16, 16}, {84, 50, 16, 16}, wall, -1, 0},
        {"moving left into a wall", {116, 50, 16, 16}, {120, 50, 16, 16}, wall, 1, 0},
        {"falling onto a floor", {50, 86, 16, 16}, {50, 82, 16, 16}, floor, 0, -1},
        {"rising into a ceiling", {50, 118, 16, 16}, {50, 122, 16, 16}, floor, 0, 1},
        {"diagonally onto a corner", {88, 88, 16, 16}, {80, 80, 16, 16}, Rect{100, 100, 50, 50}, -1, -1},
        {"already inside, nearer the left", {101, 50, 16, 16}, {101, 50, 16, 16}, wall, -1, 0},
        {"already inside, nearer the top", {50, 101, 16, 16}, {50, 101, 16, 16}, floor, 0, -1},
        {"already inside, nearer the bottom", {50, 110, 16, 16}, {50, 110, 16, 16}, floor, 0, 1},
        {"equal depths choose the vertical", {0, 0, 10, 10}, {0, 0, 10, 10}, Rect{5, 5, 10, 10}, 0, -1},
    };
    // When box and prevBox are the same, the face of least penetration wins. Box 101-117 in wall
    // 100-120 is 17 deep from the left and 19 from the right, so nx = -1. Box 0-10 against 5-15 is
    // 5 deep both ways, and the vertical is chosen.
    for (const NormalCase& c : cases) {
        const CollisionNormal normal = collisionNormal(c.box, c.prevBox, c.other);
        EXPECT_EQ(normal.nx, c.nx) << c.what;
        EXPECT_EQ(normal.ny, c.ny) << c.what;
    }
}

// The right flag is raised only when the previous box was within the right edge and the new one
// sticks past it. After the move the right edge is x + 20, which first passes 640 at x = 624,
// where after starts at 628. Every later tick already starts outside.
TEST(PlayArea, LeavingCountsOnlyInTheTickTheObjectStartsToStickOut) {
    const double W = 640, H = 480;
    // A 16-wide box moving right by 4 pixels a tick.
    int ticksLeaving = 0;
    CollisionNormal normal;
    for (double x = 600; x < 700; x += 4) {
        const Rect before{x, 100, 16, 16}, after{x + 4, 100, 16, 16};
        const EdgeFlags flags = leaveFlags(after, before, W, H);
        // Matches the right edge alone, the one this box leaves by.
        if (flagsMatch(flags, PlayAreaEdges{false, false, false, true})) {
            ++ticksLeaving;
            normal = edgeNormal(flags);
            EXPECT_EQ(after.right(), 628 + 16);  // the first tick its right edge passes 640
        }
        EXPECT_FALSE(flagsMatch(flags, PlayAreaEdges{true, true, true, false}));
    }
    EXPECT_EQ(ticksLeaving, 1);
    // The normal points back into the play area, away from the right edge.
    EXPECT_EQ(normal.nx, -1);
    EXPECT_EQ(normal.ny, 0);
}

// Each edge's normal points back inward, so the top gives (0, 1) and the left gives (1, 0).
// Leaving through a corner raises two flags and sums their normals to (-1, 1). A box already
// outside before the move, or coming back in, raises no flag and gets (0, 0).
TEST(PlayArea, FlagsPerEdge) {
    const double W = 640, H = 480;
    struct Case {
        const char* what;
        Rect box, prevBox;
        EdgeFlags leave;
        int nx, ny;
    };
    const std::vector<Case> cases = {
        {"up through the top", {10, -1, 16, 16}, {10, 0, 16, 16}, {true, false, false, false}, 0, 1},
        {"down through the bottom", {10, 465, 16, 16}, {10, 464, 16, 16}, {false, true, false, false}, 0, -1},
        {"out to the left", {-0.5, 10, 16, 16}, {0, 10, 16, 16}, {false, false, true, false}, 1, 0},
        {"out of a corner", {630, -2, 16, 16}, {624, 0, 16, 16}, {true, false, false, true}, -1, 1},
        {"placed outside never leaves", {-50, 10, 16, 16}, {-40, 10, 16, 16}, {}, 0, 0},
        {"coming back in", {0, 10, 16, 16}, {-4, 10, 16, 16}, {}, 0, 0},
    };
    for (const Case& c : cases) {
        const EdgeFlags flags = leaveFlags(c.box, c.prevBox, W, H);
        EXPECT_EQ(flags.top, c.leave.top) << c.what;
        EXPECT_EQ(flags.bottom, c.leave.bottom) << c.what;
        EXPECT_EQ(flags.left, c.leave.left) << c.what;
        EXPECT_EQ(flags.right, c.leave.right) << c.what;
        EXPECT_EQ(edgeNormal(flags).nx, c.nx) << c.what;
        EXPECT_EQ(edgeNormal(flags).ny, c.ny) << c.what;
    }
}

// outsideFlags marks any edge the box reaches past, while completelyOutside needs no cell left
// inside. A box whose edge lies on the border, like -16 + 16 = 0, is completely out, while a box
// at -15 keeps one column in.
TEST(PlayArea, InsideOutsideAndCompletelyOutside) {
    const double W = 640, H = 480;
    struct Case {
        const char* what;
        Rect box;
        bool inside, completelyOut;
    };
    const std::vector<Case> cases = {
        {"well inside", {100, 100, 16, 16}, true, false},
        {"filling the level exactly", {0, 0, 640, 480}, true, false},
        {"sticking out on the right", {630, 100, 16, 16}, false, false},
        {"just beyond the right edge", {640, 100, 16, 16}, false, true},
        {"right edge on the left border", {-16, 100, 16, 16}, false, true},
        {"bottom edge on the top border", {100, -16, 16, 16}, false, true},
        {"just below", {100, 480, 16, 16}, false, true},
        {"one pixel still in", {-15, 100, 16, 16}, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(!anyFlag(outsideFlags(c.box, W, H)), c.inside) << c.what;
        EXPECT_EQ(completelyOutside(c.box, W, H), c.completelyOut) << c.what;
    }
}

TEST(BackgroundNormal, FirstSolidOrPlatformAreaInListOrderLaddersIgnored) {
    Project project = testing::emptyGame();
    testing::addType(project, testing::spriteType("obj-hero", "Hero"));
    project.frames.front().instances = {testing::placed("i1", "obj-hero", 100, 100)};
    NullImageStore store(project);
    Rng rng(1);
    Scene scene(project, project.frames.front(), 0, store, rng);
    RuntimeInstance& hero = *scene.instances.front();  // box (92, 92, 16, 16)
    // The previous box is (92, 82, 16, 16).
    hero.prevX = 100;
    hero.prevY = 90;  // came down by 10 pixels

    // There are no obstacles yet.
    EXPECT_FALSE(backgroundNormal(scene, hero));
    // The ladder overlaps the hero but is skipped.
    scene.obstacles.entries.push_back({Rect{80, 90, 40, 40}, ObstacleKind::Ladder, std::nullopt, false});
    EXPECT_FALSE(backgroundNormal(scene, hero));
    // This entry overlaps the hero's columns 92-95, but its final field is true, and it is skipped
    // too.
    scene.obstacles.entries.push_back({Rect{0, 0, 95, 300}, ObstacleKind::Obstacle, std::nullopt, true});
    EXPECT_FALSE(backgroundNormal(scene, hero)) << "a switched-off door";
    // The hero's bottom edge, 108, meets the platform at y 105, and it was at 98 the tick before,
    // so the platform was reached from above. The obstacle added after it also overlaps, but list
    // order picks the platform.
    scene.obstacles.entries.push_back({Rect{0, 105, 300, 20}, ObstacleKind::Platform, std::nullopt, false});
    scene.obstacles.entries.push_back({Rect{104, 0, 20, 300}, ObstacleKind::Obstacle, std::nullopt, false});
    auto normal = backgroundNormal(scene, hero);
    ASSERT_TRUE(normal);
    EXPECT_EQ(normal->nx, 0);  // the platform comes first: landed on it from above
    EXPECT_EQ(normal->ny, -1);
}

}  // namespace
}  // namespace marzipod
