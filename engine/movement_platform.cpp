// The platform movement: walking with the left and right keys, jumping,
// falling with the level's gravity (scaled by the movement's own setting),
// landing on platforms from above, and climbing ladders.

#include <algorithm>
#include <cmath>

#include "gravity.hpp"
#include "movement_kinds.hpp"

namespace marzipod::movementRules {

using namespace std::string_view_literals;

namespace {

constexpr double jumpPixels = 16;   // upward speed of a jump at strength 100
constexpr double climbShare = 0.6;  // climbing speed as a share of the walking speed

const std::string& jumpKeyOf(JumpControl control, const Controls& keys) {
    switch (control) {
        case JumpControl::Up: return keys.up;
        case JumpControl::Fire1: return keys.fire1;
        case JumpControl::Fire2: return keys.fire2;
    }
    return keys.up;
}

// Moves by vx a pixel at a time; a solid obstacle stops it on a whole pixel
// when there is room. Platforms and ladders never block sideways.
void horizontalStep(PlatformMover& mover, RuntimeInstance& inst, const Scene& scene, const BoxShape& shape) {
    const int dir = mover.vx > 0 ? 1 : mover.vx < 0 ? -1 : 0;
    double remaining = std::min(std::abs(mover.vx), maxStepPixels);
    auto solidAt = [&](double x) { return scene.obstacles.hits(shape.at(x, inst.y), solidOnly); };
    while (remaining > 0) {
        const double step = std::min(1.0, remaining);
        const double candidate = inst.x + dir * step;
        if (solidAt(candidate)) {
            const double snapped = dir > 0 ? std::ceil(inst.x) : std::floor(inst.x);
            if (snapped != inst.x && !solidAt(snapped)) inst.x = snapped;
            mover.vx = 0;
            return;
        }
        inst.x = candidate;
        remaining -= step;
    }
}

// Climbing, handled before everything else. True while climbing: the
// normal steps are skipped then.
bool climb(PlatformMover& mover, RuntimeInstance& inst, MoveContext& context, const std::string& jumpKey,
           const BoxShape& shape) {
    const Scene& scene = context.scene;
    const Controls& keys = context.controls;
    auto onLadder = [&](double y) { return scene.obstacles.hits(shape.at(inst.x, y), kindBit(ObstacleKind::Ladder)); };
    auto solidAt = [&](double y) { return scene.obstacles.hits(shape.at(inst.x, y), solidOnly); };
    const int c = keyAxis(context.input, keys.down, keys.up);

    if (!mover.climbing && c != 0 && onLadder(inst.y + c)) mover.climbing = true;
    else if (mover.climbing && !onLadder(inst.y) && !onLadder(inst.y + 1)) mover.climbing = false;
    if (!mover.climbing) return false;

    inst.grav.vy = 0;
    inst.grav.onGround = false;
    // With a jump key of its own, jumping lets go of the ladder (and falls: it no longer stands anywhere).
    if (mover.settings.jumpControl != JumpControl::Up && context.input.pressed(jumpKey)) {
        mover.climbing = false;
        return false;
    }

    horizontalStep(mover, inst, scene, shape);

    const double top = speedToPixels(mover.maxSpeed);
    double distance = std::min(c == 0 ? 0.0 : std::max(1.0, top * climbShare), maxStepPixels);
    while (distance > 0) {
        const double step = std::min(1.0, distance);
        const double next = inst.y + c * step;
        if (!onLadder(next) || solidAt(next)) {
            if (c < 0) {
                // Up and off: stand on the top of the highest ladder it is on.
                const Rect box = shape.at(inst.x, inst.y);
                auto ladders = scene.obstacles.query(box, kindBit(ObstacleKind::Ladder));
                if (!ladders.empty()) {
                    double highest = ladders.front()->rect.y;
                    for (const ObstacleEntry* ladder : ladders) highest = std::min(highest, ladder->rect.y);
                    inst.y -= box.bottom() - highest;
                }
            } else {
                mover.climbing = false;
                const double snapped = std::ceil(inst.y);
                if (!solidAt(snapped)) inst.y = snapped;
            }
            break;
        }
        inst.y = next;
        distance -= step;
    }

    mover.climbMoving = c != 0 || mover.vx != 0;
    inst.speed = mover.climbMoving ? mover.maxSpeed : 0;
    return true;
}

}  // namespace

PlatformMover make(const PlatformMovement& settings, RuntimeInstance&) {
    return PlatformMover{settings, 0, false, settings.speed, false, false};
}

void update(PlatformMover& mover, RuntimeInstance& inst, MoveContext& context) {
    if (mover.stopped) return;
    Scene& scene = context.scene;
    const Controls& keys = context.controls;
    const InputView& input = context.input;
    const PlatformMovement& settings = mover.settings;

    const int h = keyAxis(input, keys.right, keys.left);
    const double top = speedToPixels(mover.maxSpeed);
    if (h == 0) {
        mover.vx = approach(mover.vx, 0, speedToPixels(speedStep(settings.deceleration)));
    } else {
        mover.vx = approach(mover.vx, h * top, speedToPixels(speedStep(settings.acceleration)));
        inst.dir = h > 0 ? 0 : 16;
    }

    const int g = gravitySign(scene);
    const std::string& jumpKey = jumpKeyOf(settings.jumpControl, keys);
    // Measured once the facing is known: the picture, and so the box, may depend on it.
    const BoxShape shape = boxShapeOf(scene, inst);
    if (climb(mover, inst, context, jumpKey, shape)) return;

    // Only a new press jumps: holding the key does not jump again on landing.
    if (inst.grav.onGround && g != 0 && input.pressed(jumpKey)) {
        inst.grav.vy = -g * settings.jumpStrength / 100 * jumpPixels;
        inst.grav.onGround = false;
    }
    // The movement's own gravity scales the level's: both at 50 pull 0.6.
    if (!resting(inst, scene, g, shape)) pull(inst, g, settings.gravity / 100 * 1.2 * (scene.gravity.strength / 50));
    horizontalStep(mover, inst, scene, shape);
    verticalStep(inst, scene, g, shape);
    inst.speed = std::abs(mover.vx) / 8 * 100;
}

// The keys move it again in the next tick.
void stop(PlatformMover& mover, RuntimeInstance& inst) {
    mover.vx = 0;
    inst.grav.vy = 0;
}
void start(PlatformMover& mover, RuntimeInstance&) { mover.stopped = false; }
void setSpeed(PlatformMover& mover, RuntimeInstance&, double speed) { mover.maxSpeed = speed; }

void bounce(PlatformMover& mover, RuntimeInstance& inst, std::optional<CollisionNormal>, Rng&) {
    inst.x = inst.prevX;
    mover.vx = -mover.vx;
}

bool isMoving(const PlatformMover& mover, const RuntimeInstance& inst) {
    if (mover.climbing) return mover.climbMoving;
    return mover.vx != 0 || !inst.grav.onGround;
}

std::string_view desiredSequence(const PlatformMover& mover, const RuntimeInstance& inst) {
    if (mover.climbing) {
        const ActiveType* sprite = fieldsOf<ActiveType>(*inst.type);
        if (sprite && sprite->animations.contains("climbing")) return "climbing"sv;
        return mover.climbMoving ? "walking"sv : "stopped"sv;
    }
    if (inst.grav.onGround) return mover.vx == 0 ? "stopped"sv : "walking"sv;
    return inst.grav.vy < 0 ? "jumping"sv : "falling"sv;
}

}  // namespace marzipod::movementRules
