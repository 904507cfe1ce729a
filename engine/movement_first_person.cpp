// Walking through a first-person level: left and right turn (or step
// sideways while Shift is held), up and down walk forwards and backwards.

#include <cmath>

#include "movement_kinds.hpp"
#include "movement_stepping.hpp"

namespace marzipod::movementRules {

using namespace std::string_view_literals;

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double fullTurn = 2 * pi;
constexpr double turnPerTick = fullTurn / 90;  // 4 degrees a tick at turn speed 50

double wrapTurn(double angle) {
    double wrapped = std::fmod(angle, fullTurn);
    if (wrapped < 0) wrapped += fullTurn;
    // fmod of a tiny negative angle plus a full turn can round up to a full turn.
    return wrapped >= fullTurn ? 0 : wrapped;
}

}  // namespace

FirstPersonMover make(const FirstPersonMovement& settings, RuntimeInstance& inst) {
    return FirstPersonMover{settings, wrapTurn(inst.dir * fullTurn / 32), settings.speed, false, false};
}

void update(FirstPersonMover& mover, RuntimeInstance& inst, MoveContext& context) {
    mover.moving = false;
    if (mover.stopped) return;
    const Controls& keys = context.controls;
    const InputView& input = context.input;

    const bool strafe = mover.settings.strafeWithShift && (input.down("ShiftLeft") || input.down("ShiftRight"));
    const int turn = keyAxis(input, keys.left, keys.right);
    const int forward = keyAxis(input, keys.up, keys.down);

    if (!strafe && turn != 0) {
        mover.angle = wrapTurn(mover.angle + turnPerTick * turn * mover.settings.turnSpeed / 50);
        inst.dir = normaliseDirection(mover.angle / fullTurn * 32);
    }

    const double step = speedToPixels(mover.maxSpeed);
    const double fx = std::cos(mover.angle), fy = -std::sin(mover.angle);
    double dx = fx * forward * step, dy = fy * forward * step;
    if (strafe && turn != 0) {
        // The left key steps to the left of the heading.
        dx += -fy * -turn * step;
        dy += fx * -turn * step;
    }
    const bool any = dx != 0 || dy != 0;
    inst.speed = any ? mover.maxSpeed : 0;
    if (any) mover.moving = moveWithObstacles(inst, dx, dy, context.scene);
}

// The keys move it again in the next tick.
void stop(FirstPersonMover&, RuntimeInstance& inst) { inst.speed = 0; }
void start(FirstPersonMover& mover, RuntimeInstance&) { mover.stopped = false; }
void setSpeed(FirstPersonMover& mover, RuntimeInstance&, double speed) { mover.maxSpeed = speed; }

void setDirection(FirstPersonMover& mover, RuntimeInstance& inst, double direction) {
    inst.dir = normaliseDirection(direction);
    mover.angle = wrapTurn(inst.dir * fullTurn / 32);
}

void bounce(FirstPersonMover&, RuntimeInstance& inst, std::optional<CollisionNormal>, Rng&) { putBack(inst); }
bool isMoving(const FirstPersonMover& mover, const RuntimeInstance&) { return mover.moving; }
std::string_view desiredSequence(const FirstPersonMover& mover, const RuntimeInstance&) {
    return mover.moving ? "walking"sv : "stopped"sv;
}

}  // namespace marzipod::movementRules
