/*
 * Checks the direction and speed helpers. Directions are whole steps around a circle of 32: 0
 * points right, 8 up (y is negative, since screen y grows downwards), 16 left and 24 down. The
 * cases pin down how a number is wrapped and rounded into 0-31, turned into an exact unit vector
 * and back, snapped to fewer angles, and packed into bit masks with one bit per direction. Speeds
 * become pixels, per-tick steps and a clamped approach to a target.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/direction_math.hpp"

namespace marzipod {
namespace {

TEST(Directions, NormaliseRoundsHalvesUpAndWraps) {
    const struct {
        double in;
        Direction out;
    } cases[] = {{-1, 31}, {32, 0}, {15.5, 16}, {15.49, 15}, {-0.5, 0}, {-16.5, 16}, {64 + 3, 3}, {31.5, 0}};
    for (const auto& c : cases) EXPECT_EQ(normaliseDirection(c.in), c.out) << c.in;
    EXPECT_EQ(normaliseDirection(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(Directions, TheMainEightHaveExactUnitVectors) {
    const struct {
        Direction d;
        double x, y;
    } cases[] = {{0, 1, 0}, {4, std::sqrt(0.5), -std::sqrt(0.5)}, {8, 0, -1}, {16, -1, 0}, {24, 0, 1}};
    for (const auto& c : cases) {
        Vector2 v = directionVector(c.d);
        EXPECT_NEAR(v.x, c.x, 1e-15) << c.d;
        EXPECT_NEAR(v.y, c.y, 1e-15) << c.d;
    }
    // Exactly zero, not a tiny remainder of pi.
    EXPECT_EQ(directionVector(8).x, 0.0);
    EXPECT_EQ(directionVector(24).x, 0.0);
    EXPECT_EQ(directionVector(16).y, 0.0);
    // Every one of the 32 directions must give a vector of length 1 and must map back to itself
    // through directionFromVector.
    for (Direction d = 0; d < 32; ++d) {
        Vector2 v = directionVector(d);
        EXPECT_NEAR(std::hypot(v.x, v.y), 1.0, 1e-15);
        EXPECT_EQ(directionFromVector(v.x, v.y), d) << "round trip of " << d;
    }
    // A whole number outside 0-31 points as the direction it wraps to.
    for (Direction d : {-1, -32, -33, 32, 45, -1000001}) {
        const Vector2 v = directionVector(d), wrapped = directionVector(normaliseDirection(d));
        EXPECT_EQ(v.x, wrapped.x) << d;
        EXPECT_EQ(v.y, wrapped.y) << d;
    }
}

TEST(Directions, FromVectorAndSnap) {
    EXPECT_EQ(directionFromVector(1, -1), 4);  // up-right on the screen
    EXPECT_EQ(directionFromVector(0, 1), 24);
    EXPECT_EQ(directionFromVector(-1, 0), 16);
    EXPECT_EQ(directionFromVector(0, 0), 0);
    const struct {
        double d;
        int angles;
        Direction out;
    } snaps[] = {{5, 8, 4}, {6, 8, 8}, {2, 16, 2}, {3, 16, 4}, {30, 8, 0}, {17, 32, 17}, {31, 16, 0}};
    for (const auto& c : snaps) EXPECT_EQ(snapDirection(c.d, c.angles), c.out) << c.d << " at " << c.angles;
    // Any other count of angles counts as 32, rather than dividing by zero.
    EXPECT_EQ(snapDirection(7, 0), 7);
}

TEST(Directions, MasksListAndTest) {
    EXPECT_EQ(directionMask({0, 16}), leftAndRight);
    EXPECT_EQ(directionMask({0, 4, 8, 12, 16, 20, 24, 28}), mainDirections);
    // Bit d stands for direction d, so 0, 8, 16 and 24 set the lowest bit of each byte.
    EXPECT_EQ(directionMask({0, 8, 16, 24}), 0x01010101u);
    // -1 wraps to 31 and 32 wraps to 0, so they set the top and bottom bits.
    EXPECT_EQ(directionMask({-1, 32}), (1u << 31) | 1u);
    EXPECT_EQ(directionList(leftAndRight), (std::vector<Direction>{0, 16}));
    EXPECT_EQ(directionList(allDirections).size(), 32u);
    EXPECT_TRUE(directionList(0).empty());
    EXPECT_TRUE(maskHas(mainDirections, 36));  // 36 is 4
    EXPECT_FALSE(maskHas(mainDirections, 5));
    // Only the main directions have names. -4 wraps to 28, which is one of them.
    EXPECT_EQ(directionName(5), "direction 5");
    EXPECT_EQ(directionName(-4), "down-right");
}

TEST(Speeds, PixelsStepsAndApproach) {
    // Both cases fit 0.08 pixels per unit of speed, the same rate the movement tests use: 20 gives
    // 1.6 and 25 gives 2.
    EXPECT_EQ(speedToPixels(100), 8);
    EXPECT_EQ(speedToPixels(50), 4);
    EXPECT_EQ(speedStep(0), 0.25);  // never slower than a quarter unit a tick
    EXPECT_EQ(speedStep(1), 0.25);
    // Above the 0.25 floor the step is speed over 10, as 50 gives 5 and 99 gives 9.9. Speed 100
    // has an infinite step, so approach reaches its target in one call.
    EXPECT_EQ(speedStep(50), 5);
    EXPECT_EQ(speedStep(99), 9.9);
    EXPECT_TRUE(std::isinf(speedStep(100)));
    // approach moves toward the target by at most the step and never passes it. -2 toward -10 by 3
    // gives -5, and 9 toward 10 stops at 10.
    EXPECT_EQ(approach(0, 10, 3), 3);
    EXPECT_EQ(approach(9, 10, 3), 10);
    EXPECT_EQ(approach(-2, -10, 3), -5);
    EXPECT_EQ(approach(-9, -10, 3), -10);
    EXPECT_EQ(approach(4, 0, speedStep(100)), 0);
}

}  // namespace
}  // namespace marzipod
