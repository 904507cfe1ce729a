/*
 * Maps between the 32-step directions, unit vectors and bit masks, and converts speed and
 * acceleration settings into per-tick amounts. Directions turn into vectors through a fixed table
 * rather than trigonometry, while vectors turn back into directions through atan2 divided by one
 * step's angle. Fractional directions are wrapped and rounded by the model's normaliseDirection
 * before they are used as bit indices. speedStep and approach work together: a step from speedStep
 * is the largest change that approach makes in a tick.
 */
#include "direction_math.hpp"

#include <array>
#include <cmath>
#include <limits>

namespace marzipod {

namespace {

// One of the 32 steps, in radians.
constexpr double stepAngle = 2 * 3.14159265358979323846 / 32;

// cos(d x 2pi/32) and -sin(d x 2pi/32), correctly rounded, with components
// below 1e-9 written as exact zeros. Written out rather than computed so
// that every build (and every maths library) gives the same bits.
constexpr std::array<Vector2, 32> unitVectors = {{
    {1.0, 0.0},  // 0
    {0.9807852804032304, -0.19509032201612825},  // 1
    {0.9238795325112867, -0.3826834323650898},  // 2
    {0.8314696123025452, -0.5555702330196022},  // 3
    {0.7071067811865476, -0.7071067811865475},  // 4
    {0.5555702330196023, -0.8314696123025452},  // 5
    {0.38268343236508984, -0.9238795325112867},  // 6
    {0.19509032201612833, -0.9807852804032304},  // 7
    {0.0, -1.0},  // 8
    {-0.1950903220161282, -0.9807852804032304},  // 9
    {-0.3826834323650897, -0.9238795325112867},  // 10
    {-0.555570233019602, -0.8314696123025455},  // 11
    {-0.7071067811865475, -0.7071067811865476},  // 12
    {-0.8314696123025453, -0.5555702330196022},  // 13
    {-0.9238795325112867, -0.3826834323650899},  // 14
    {-0.9807852804032304, -0.1950903220161286},  // 15
    {-1.0, 0.0},  // 16
    {-0.9807852804032304, 0.19509032201612836},  // 17
    {-0.9238795325112868, 0.38268343236508967},  // 18
    {-0.8314696123025455, 0.555570233019602},  // 19
    {-0.7071067811865477, 0.7071067811865475},  // 20
    {-0.5555702330196022, 0.8314696123025452},  // 21
    {-0.38268343236509034, 0.9238795325112865},  // 22
    {-0.19509032201612866, 0.9807852804032303},  // 23
    {0.0, 1.0},  // 24
    {0.1950903220161283, 0.9807852804032304},  // 25
    {0.38268343236509, 0.9238795325112866},  // 26
    {0.5555702330196018, 0.8314696123025455},  // 27
    {0.7071067811865474, 0.7071067811865477},  // 28
    {0.8314696123025452, 0.5555702330196022},  // 29
    {0.9238795325112865, 0.3826834323650904},  // 30
    {0.9807852804032303, 0.19509032201612872},  // 31
}};

}  // namespace

// A whole number wraps into 0-31 as its last five bits.
Vector2 directionVector(Direction d) { return unitVectors[static_cast<std::size_t>(d & 31)]; }

// dy is negated because screen y grows downwards. For example, (0, -1) gives atan2(1, 0) /
// stepAngle = 8, the table's straight-up entry.
Direction directionFromVector(double dx, double dy) {
    if (dx == 0 && dy == 0) return 0;
    return normaliseDirection(std::atan2(-dy, dx) / stepAngle);
}

Direction snapDirection(double d, int angles) {
    const double step = 32.0 / (angles == 8 || angles == 16 ? angles : 32);
    return normaliseDirection(roundHalfUp(d / step) * step);
}

DirectionMask directionMask(const std::vector<double>& directions) {
    DirectionMask mask = 0;
    // Duplicate or equivalent directions set the same bit, so the mask holds each direction at
    // most once.
    for (double d : directions) mask |= DirectionMask{1} << normaliseDirection(d);
    return mask;
}

std::vector<Direction> directionList(DirectionMask mask) {
    std::vector<Direction> list;
    for (Direction d = 0; d < 32; ++d)
        if (mask & (DirectionMask{1} << d)) list.push_back(d);
    return list;
}

bool maskHas(DirectionMask mask, double d) { return (mask & (DirectionMask{1} << normaliseDirection(d))) != 0; }

// For example, 50 gives 4 pixels a tick.
double speedToPixels(double speed) { return speed / 100 * 8; }

double speedStep(double setting) {
    if (setting >= 100) return std::numeric_limits<double>::infinity();
    // For example, setting 1 gives 0.1, which is raised to 0.25, and setting 50 gives 5.
    return std::max(0.25, setting / 100 * 10);
}

// With an infinite step the sum is infinite, so min and max land exactly on target: an
// acceleration of 100 or more reaches its speed at once.
double approach(double value, double target, double step) {
    if (value < target) return std::min(value + step, target);
    if (value > target) return std::max(value - step, target);
    return value;
}

// Ties go towards positive infinity: 2.5 gives 3, and -2.5 gives -2.
double roundHalfUp(double value) { return std::floor(value + 0.5); }

}  // namespace marzipod
