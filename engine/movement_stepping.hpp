#pragma once
// The stepping rules that movements, gravity and the "Step towards another
// object" action share: boxes at other positions, the collision-aware move,
// and the player's keys.

#include <string>

#include "input.hpp"
#include "rect.hpp"
#include "scene.hpp"

namespace marzipod {

// An object's box relative to its position: measured once, moved cheaply.
// at(x, y) is exactly the scene's box of the object placed at (x, y).
struct BoxShape {
    Rect offset;
    Rect at(double x, double y) const { return Rect{x + offset.x, y + offset.y, offset.w, offset.h}; }
};
BoxShape boxShapeOf(const Scene& scene, const RuntimeInstance& inst);

// Moves by (dx, dy) unless solid obstacles are in the way, trying the whole
// move, then its horizontal part, then its vertical part. An object already
// inside a wall always moves, so it can get out. False when it stayed put.
bool moveWithObstacles(RuntimeInstance& inst, double dx, double dy, Scene& scene);

// Back to where the tick started.
void putBack(RuntimeInstance& inst);

// 1 when `positive` is down, -1 when `negative` is, 0 for both or neither.
int keyAxis(const InputView& input, const std::string& positive, const std::string& negative);

// The longest distance a stepping loop covers in one tick: far beyond any
// real speed, so an absurd speed set by an event cannot stall the game.
inline constexpr double maxStepPixels = 10000;

}  // namespace marzipod
