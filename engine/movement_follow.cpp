// Chases the nearest object of another type, within a range when it has one.

#include <cmath>

#include "movement_kinds.hpp"
#include "movement_stepping.hpp"

namespace marzipod::movementRules {

using namespace std::string_view_literals;

FollowMover make(const FollowMovement& settings, RuntimeInstance&) {
    return FollowMover{settings, settings.speed, false, false};
}

void update(FollowMover& mover, RuntimeInstance& inst, MoveContext& context) {
    mover.moving = false;
    // With no target type, the object does not move and its speed is left as it was.
    if (mover.stopped || mover.settings.targetTypeId.empty()) return;
    Scene& scene = context.scene;

    // The nearest by distance between positions; the first one on a tie.
    const RuntimeInstance* nearest = nullptr;
    // best is read only once nearest is set.
    double best = 0;
    const InstanceList candidates = scene.byType(mover.settings.targetTypeId);
    for (const RuntimeInstance* other : *candidates) {
        if (other == &inst || other->dead) continue;
        const double distance = std::hypot(other->x - inst.x, other->y - inst.y);
        // The strict comparison keeps the earlier candidate on a tie.
        if (!nearest || distance < best) nearest = other, best = distance;
    }
    const double range = mover.settings.range;
    // Under 1 pixel counts as arrived. A range of 0 or less means no limit; with range 200, a
    // nearest target at 250 stops it.
    if (!nearest || best < 1 || (range > 0 && best > range)) {
        inst.speed = 0;
        return;
    }
    // The step never exceeds the distance, so the follower does not overshoot; e.g. 3 pixels away
    // with a 5-pixel step, it moves 3.
    const double step = std::min(speedToPixels(mover.speed), best);
    const double dx = (nearest->x - inst.x) / best * step, dy = (nearest->y - inst.y) / best * step;
    inst.dir = directionFromVector(dx, dy);
    mover.moving = moveWithObstacles(inst, dx, dy, scene);
    // Speed reports mover.speed only when the step was actually taken.
    inst.speed = mover.moving ? mover.speed : 0;
}

void stop(FollowMover& mover, RuntimeInstance& inst) {
    // Speed drops to 0 at once; start does not restore it, and the next update sets it again.
    mover.stopped = true;
    inst.speed = 0;
}
void start(FollowMover& mover, RuntimeInstance&) { mover.stopped = false; }
void setSpeed(FollowMover& mover, RuntimeInstance&, double speed) { mover.speed = speed; }
void bounce(FollowMover&, RuntimeInstance& inst, std::optional<CollisionNormal>, Rng&) { putBack(inst); }
bool isMoving(const FollowMover& mover, const RuntimeInstance&) { return mover.moving; }
std::string_view desiredSequence(const FollowMover& mover, const RuntimeInstance&) {
    return mover.moving ? "walking"sv : "stopped"sv;
}

}  // namespace marzipod::movementRules
