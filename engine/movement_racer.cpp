// A car seen from above: the up key drives, the down key brakes and then
// reverses slowly, left and right steer while it rolls.

#include <cmath>

#include "movement_kinds.hpp"
#include "movement_stepping.hpp"

namespace marzipod::movementRules {

using namespace std::string_view_literals;

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double steering = 0.6;   // direction units a tick at turn speed 100
constexpr double reverseShare = 3;  // reversing tops out at a third of the speed

double wrap32(double angle) {
    double wrapped = std::fmod(angle, 32.0);
    return wrapped < 0 ? wrapped + 32 : wrapped;
}

}  // namespace

RacerMover make(const RacerMovement& settings, RuntimeInstance& inst) {
    return RacerMover{settings, 0, static_cast<double>(inst.dir), settings.speed};
}

void update(RacerMover& mover, RuntimeInstance& inst, MoveContext& context) {
    const Controls& keys = context.controls;
    const InputView& input = context.input;

    // A standing car does not turn; a reversing one steers the other way.
    const int turn = keyAxis(input, keys.left, keys.right);
    if (mover.v != 0) {
        const double sign = mover.v > 0 ? 1 : -1;
        mover.angle = wrap32(mover.angle + turn * mover.settings.turnSpeed / 100 * steering * sign + 32);
    }

    const double a = speedStep(mover.settings.acceleration);
    if (input.down(keys.up)) mover.v = approach(mover.v, mover.maxSpeed, a);
    else if (input.down(keys.down))
        mover.v = approach(mover.v, mover.settings.noReverse.value_or(false) ? 0 : -mover.maxSpeed / reverseShare, a * 1.5);
    else mover.v = approach(mover.v, 0, a / 2);

    inst.dir = normaliseDirection(mover.angle);
    inst.speed = std::abs(mover.v);
    if (mover.v == 0) return;
    const double radians = mover.angle * 2 * pi / 32;
    const double pixels = speedToPixels(mover.v);
    if (!moveWithObstacles(inst, std::cos(radians) * pixels, -std::sin(radians) * pixels, context.scene)) mover.v = 0;
}

void stop(RacerMover& mover, RuntimeInstance& inst) {
    mover.v = 0;
    inst.speed = 0;
}

void setSpeed(RacerMover& mover, RuntimeInstance&, double speed) {
    mover.maxSpeed = speed;
    mover.v = std::min(mover.v, speed);
}

void setDirection(RacerMover& mover, RuntimeInstance& inst, double direction) {
    inst.dir = normaliseDirection(direction);
    mover.angle = inst.dir;
}

void bounce(RacerMover& mover, RuntimeInstance& inst, std::optional<CollisionNormal>, Rng&) {
    putBack(inst);
    mover.v = -mover.v / 2;
}

bool isMoving(const RacerMover& mover, const RuntimeInstance&) { return mover.v != 0; }
std::string_view desiredSequence(const RacerMover& mover, const RuntimeInstance&) {
    return mover.v == 0 ? "stopped"sv : "walking"sv;
}

}  // namespace marzipod::movementRules
