// Steered with the four direction keys, speeding up and slowing down
// smoothly, in the directions the movement allows.

#include "movement_kinds.hpp"
#include "movement_stepping.hpp"

namespace marzipod::movementRules {

using namespace std::string_view_literals;

EightDirectionsMover make(const EightDirectionsMovement& settings, RuntimeInstance&) {
    return EightDirectionsMover{settings, settings.speed};
}

void update(EightDirectionsMover& mover, RuntimeInstance& inst, MoveContext& context) {
    const Controls& keys = context.controls;
    const int h = keyAxis(context.input, keys.right, keys.left);
    const int v = keyAxis(context.input, keys.down, keys.up);
    const auto allowed = static_cast<DirectionMask>(mover.settings.directions);

    // The full pair first, then each key alone: with diagonals not allowed,
    // right and up together move right.
    std::optional<Direction> chosen;
    const int tries[3][2] = {{h, v}, {h, 0}, {0, v}};
    for (const auto& [th, tv] : tries) {
        if (th == 0 && tv == 0) continue;
        Direction d = directionFromVector(th, tv);
        if (maskHas(allowed, d)) {
            chosen = d;
            break;
        }
    }
    if (!chosen) {
        // Coasts on in its last direction while slowing down.
        inst.speed = approach(inst.speed, 0, speedStep(mover.settings.deceleration));
    } else {
        inst.dir = *chosen;
        inst.speed = approach(inst.speed, mover.maxSpeed, speedStep(mover.settings.acceleration));
    }
    if (inst.speed > 0) {
        const Vector2 unit = directionVector(inst.dir);
        const double pixels = speedToPixels(inst.speed);
        if (!moveWithObstacles(inst, unit.x * pixels, unit.y * pixels, context.scene)) inst.speed = 0;
    }
}

// The keys start it again in the next tick.
void stop(EightDirectionsMover&, RuntimeInstance& inst) { inst.speed = 0; }

void setSpeed(EightDirectionsMover& mover, RuntimeInstance& inst, double speed) {
    mover.maxSpeed = speed;
    if (inst.speed > speed) inst.speed = speed;
}

void bounce(EightDirectionsMover&, RuntimeInstance& inst, std::optional<CollisionNormal>, Rng&) {
    putBack(inst);
    inst.dir = (inst.dir + 16) % 32;
}

bool isMoving(const EightDirectionsMover&, const RuntimeInstance& inst) { return inst.speed > 0; }

std::string_view desiredSequence(const EightDirectionsMover&, const RuntimeInstance& inst) {
    return inst.speed > 0 ? "walking"sv : "stopped"sv;
}

}  // namespace marzipod::movementRules
