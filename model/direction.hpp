#pragma once
// Directions 0-31: 0 right, 8 up, 16 left, 24 down, anticlockwise as seen on
// screen, 11.25 degrees a step. Masks are 32-bit sets of allowed directions.

#include <cmath>
#include <cstdint>
#include <string>

namespace marzipod {

using Direction = int;
using DirectionMask = std::uint32_t;

inline constexpr DirectionMask allDirections = 4294967295u;
inline constexpr DirectionMask mainDirections = 286331153u;     // 0, 4, 8 ... 28
inline constexpr DirectionMask leftAndRight = 65537u;           // 0 and 16
inline constexpr DirectionMask upRightAndUpLeft = 4112u;        // 4 and 12

// `normaliseDirection` of a number outside 0-31 once rounded (or not a number at all).
Direction wrapDirection(double value);
// Rounds (halves up) and wraps any number into 0-31.
inline Direction normaliseDirection(double value) {
    const double rounded = std::floor(value + 0.5);
    if (rounded >= 0 && rounded < 32) return static_cast<Direction>(rounded);  // mostly: no wrapping to do
    return wrapDirection(value);
}

// "right", "up-right" ... for the eight main directions, else "direction {d}".
std::string directionName(double value);

}  // namespace marzipod
