// Walks left and right by itself, turning at the level's sides, at walls
// and, when it stands on ground with gravity, at the edge of a ledge.

#include "gravity.hpp"
#include "movement_kinds.hpp"

namespace marzipod::movementRules {

using namespace std::string_view_literals;

namespace {

// Facing is 0 (steps toward larger x) or 16 (toward smaller x); any value other than 0 becomes 0.
void turnBack(RuntimeInstance& inst) { inst.dir = inst.dir == 0 ? 16 : 0; }

// Whether the ground ends half a box ahead (only when it stands on ground with gravity).
bool atLedge(const PatrolMover& mover, RuntimeInstance& inst, const Scene& scene, const BoxShape& shape,
             double step, int sign) {
    const int g = gravitySign(scene);
    if (!mover.settings.turnAtEdges || !inst.grav.enabled || !inst.grav.onGround || g == 0) return false;
    // Probes step plus half the box width ahead: moving right at step 3 with a 20-pixel box, it
    // tests x + 13.
    const double ahead = step + sign * shape.offset.w / 2;
    const double x = inst.x;
    // inst is the live object, so x is shifted only for the probe and restored before returning.
    inst.x = x + ahead;
    const bool standing = onGroundAt(inst, scene, g, shape);
    inst.x = x;
    return !standing;
}

}  // namespace

PatrolMover make(const PatrolMovement& settings, RuntimeInstance&) { return PatrolMover{settings, settings.speed, false}; }

void update(PatrolMover& mover, RuntimeInstance& inst, MoveContext& context) {
    if (mover.stopped || mover.speed <= 0) {
        inst.speed = 0;
        return;
    }
    Scene& scene = context.scene;
    // Any other facing, for instance one set by an event, is coerced to 0 before the sign is
    // taken.
    if (inst.dir != 0 && inst.dir != 16) inst.dir = 0;
    const int sign = inst.dir == 16 ? -1 : 1;
    const double step = speedToPixels(mover.speed) * sign;

    const BoxShape shape = boxShapeOf(scene, inst);
    const Rect moved = shape.at(inst.x + step, inst.y);
    const bool outside = moved.x < 0 || moved.right() > scene.worldWidth();
    // Short-circuit order: moveWithObstacles runs only when neither the level side nor a ledge
    // turned it, so the object does not move on a turning tick.
    if (outside || atLedge(mover, inst, scene, shape, step, sign) || !moveWithObstacles(inst, step, 0, scene)) turnBack(inst);
    inst.speed = mover.speed;
}

void stop(PatrolMover& mover, RuntimeInstance& inst) {
    mover.stopped = true;
    inst.speed = 0;
}
void start(PatrolMover& mover, RuntimeInstance&) { mover.stopped = false; }
void setSpeed(PatrolMover& mover, RuntimeInstance&, double speed) { mover.speed = speed; }

void setDirection(PatrolMover&, RuntimeInstance& inst, double direction) {
    const Direction d = normaliseDirection(direction);
    // Directions above 8 and below 24 face 16 and the rest face 0, so 8 gives 0 and 9 gives 16.
    inst.dir = d > 8 && d < 24 ? 16 : 0;
}

void bounce(PatrolMover&, RuntimeInstance& inst, std::optional<CollisionNormal>, Rng&) {
    // Only x returns to the tick's start; y stays.
    inst.x = inst.prevX;
    turnBack(inst);
}

bool isMoving(const PatrolMover& mover, const RuntimeInstance&) { return !mover.stopped && mover.speed > 0; }

std::string_view desiredSequence(const PatrolMover& mover, const RuntimeInstance& inst) {
    return isMoving(mover, inst) ? "walking"sv : "stopped"sv;
}

}  // namespace marzipod::movementRules
