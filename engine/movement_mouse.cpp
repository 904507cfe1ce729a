// Sticks to the pointer, kept inside a rectangle (the whole level by default).

#include <algorithm>
#include <cmath>

#include "movement_kinds.hpp"
#include "movement_stepping.hpp"

namespace marzipod::movementRules {

using namespace std::string_view_literals;

namespace {
constexpr double pointerSpeed = 50;  // reported while it follows the pointer
}

MouseMover make(const MouseMovement& settings, RuntimeInstance&) { return MouseMover{settings, false}; }

void update(MouseMover& mover, RuntimeInstance& inst, MoveContext& context) {
    if (mover.stopped) return;
    const Scene& scene = context.scene;
    const MouseBounds area = mover.settings.bounds.value_or(MouseBounds{0, 0, scene.worldWidth(), scene.worldHeight()});
    // Limited with max then min, so a rectangle of negative size still gives a point.
    const double x = std::min(std::max(context.input.mouseX(), area.x), area.x + area.w);
    const double y = std::min(std::max(context.input.mouseY(), area.y), area.y + area.h);
    const double dx = x - inst.x, dy = y - inst.y;
    if (dx != 0 || dy != 0) inst.dir = directionFromVector(dx, dy);
    inst.speed = std::hypot(dx, dy) > 0 ? pointerSpeed : 0;
    inst.x = x;
    inst.y = y;
}

// A stopped object also stops counting as moving.
void stop(MouseMover& mover, RuntimeInstance& inst) {
    mover.stopped = true;
    inst.speed = 0;
}
void start(MouseMover& mover, RuntimeInstance&) { mover.stopped = false; }
void bounce(MouseMover&, RuntimeInstance& inst, std::optional<CollisionNormal>, Rng&) { putBack(inst); }
bool isMoving(const MouseMover&, const RuntimeInstance& inst) { return inst.speed > 0; }
std::string_view desiredSequence(const MouseMover&, const RuntimeInstance& inst) {
    return inst.speed > 0 ? "walking"sv : "stopped"sv;
}

}  // namespace marzipod::movementRules
