#pragma once
// The direction system every movement shares: 32 directions anticlockwise
// from "right", their unit vectors on the screen (y grows downwards),
// direction sets as 32-bit masks, and the speed units of movements.

#include <vector>

#include "model/direction.hpp"

namespace marzipod {

struct Vector2 {
    double x = 0, y = 0;
};

// Directions
// `normaliseDirection` and `directionName` come with the model (direction.hpp).
Vector2 directionVector(Direction d);              // unit vector; 0, 1 and -1 exact for the main eight
Direction directionFromVector(double dx, double dy);  // nearest direction; (0, 0) gives 0
Direction snapDirection(double d, int angles);     // nearest of `angles` (8, 16 or 32) evenly spaced directions

// Direction sets
DirectionMask directionMask(const std::vector<double>& directions);
std::vector<Direction> directionList(DirectionMask mask);  // ascending
bool maskHas(DirectionMask mask, double d);

// Speeds: 0..100, where 100 covers 8 pixels a tick.
double speedToPixels(double speed);
// Change of speed a tick (speed units) for an acceleration or deceleration
// setting: infinite from 100 up, else at least a quarter unit.
double speedStep(double setting);

// Moves `value` towards `target` by at most `step`, never past it.
double approach(double value, double target, double step);

// Halves upwards, as everywhere in the engine.
double roundHalfUp(double value);

}  // namespace marzipod
