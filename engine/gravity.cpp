/*
 * Moves objects up and down under the level's gravity. gravityStep measures the object's box once,
 * adds the level's pull unless the object stands still on ground, then lets verticalStep move it a
 * pixel at a time. Each step stops against solid obstacles, and downward steps also stop on the
 * top of a platform or ladder the object comes down onto. gravitySign turns speeds and ground
 * tests to the gravity's direction. The instance's GravityState carries the speed and the
 * onGround, landed, hitCeiling and startedFalling flags from step to step.
 */
#include "gravity.hpp"

#include <algorithm>
#include <cmath>

#include "model/object_type.hpp"

namespace marzipod {

namespace {

// Kinds that carry an object from above only; solid kinds block from every side.
constexpr ObstacleKinds standable = kindBit(ObstacleKind::Platform) | kindBit(ObstacleKind::Ladder);

bool isPlatformMover(const RuntimeInstance& inst) {
    const ActiveType* sprite = fieldsOf<ActiveType>(*inst.type);
    return sprite && std::holds_alternative<PlatformMovement>(sprite->movement);
}

}  // namespace

int gravitySign(const Scene& scene) {
    switch (scene.gravity.direction) {
        case GravityDirection::Down: return 1;
        case GravityDirection::Up: return -1;
        case GravityDirection::Off: return 0;
    }
    return 0;
}

// Strength is a percentage: 50 gives 50 / 100 * 1.2 = 0.6 pixels a tick added each tick.
double levelPull(const Scene& scene) { return scene.gravity.strength / 100 * 1.2; }

bool landingBlocked(const Scene& scene, const Rect& fromBox, const Rect& toBox) {
    if (scene.obstacles.hits(toBox, solidOnly)) return true;
    // Platforms and ladders carry only what comes down onto their top.
    const double bottom = fromBox.bottom();
    // Only an entry whose top is at or below the bottom of the starting box stops the move, so an
    // object already overlapping a platform passes up through it.
    return scene.obstacles.any(toBox, standable, [&](const ObstacleEntry& entry) { return bottom <= entry.rect.y; });
}

bool onGroundAt(const RuntimeInstance& inst, const Scene& scene, int g) {
    return onGroundAt(inst, scene, g, boxShapeOf(scene, inst));
}

bool onGroundAt(const RuntimeInstance& inst, const Scene& scene, int g, const BoxShape& shape) {
    const Rect moved = shape.at(inst.x, inst.y + g);
    // Platform tops only count for downward gravity; with upward gravity only solid obstacles
    // above the object hold it.
    if (g > 0) return landingBlocked(scene, shape.at(inst.x, inst.y), moved);
    return scene.obstacles.hits(moved, solidOnly);
}

bool resting(const RuntimeInstance& inst, const Scene& scene, int g) {
    // A zero speed is needed too, so an object still rising or falling keeps being pulled even
    // when ground is near.
    return g != 0 && inst.grav.vy == 0 && onGroundAt(inst, scene, g);
}

bool resting(const RuntimeInstance& inst, const Scene& scene, int g, const BoxShape& shape) {
    return g != 0 && inst.grav.vy == 0 && onGroundAt(inst, scene, g, shape);
}

void pull(RuntimeInstance& inst, int g, double a) {
    GravityState& grav = inst.grav;
    // Speed along the gravity before the pull; not above zero means rising or still.
    const double before = grav.vy * g;
    grav.vy += g * a;
    // The cap is along the gravity: with g = -1 and vy = -13, vy becomes -12.
    if (grav.vy * g > maxFallSpeed) grav.vy = g * maxFallSpeed;
    // Marks the tick the speed turns from rising or still to falling, e.g. vy from -0.3 to 0.3
    // with g = 1.
    if (g != 0 && before <= 0 && grav.vy * g > 0) grav.startedFalling = true;
}

void verticalStep(RuntimeInstance& inst, const Scene& scene, int g) {
    verticalStep(inst, scene, g, boxShapeOf(scene, inst));
}

void verticalStep(RuntimeInstance& inst, const Scene& scene, int g, const BoxShape& shape) {
    GravityState& grav = inst.grav;
    const int dir = grav.vy > 0 ? 1 : grav.vy < 0 ? -1 : 0;
    // The distance is capped at maxStepPixels whatever the speed.
    double remaining = std::min(std::abs(grav.vy), maxStepPixels);
    auto blocked = [&](double y) {
        const Rect to = shape.at(inst.x, y);
        if (dir > 0) return landingBlocked(scene, shape.at(inst.x, inst.y), to);
        return scene.obstacles.hits(to, solidOnly);
    };
    while (remaining > 0) {
        // Steps of at most one pixel, so a thin obstacle cannot be passed over in a single tick.
        const double step = std::min(1.0, remaining);
        const double candidate = inst.y + dir * step;
        if (blocked(candidate)) {
            // Come to rest on the whole pixel against the obstacle when there is room.
            const double snapped = dir > 0 ? std::ceil(inst.y) : std::floor(inst.y);
            if (snapped != inst.y && !blocked(snapped)) inst.y = snapped;
            grav.vy = 0;
            // A stop while moving with the gravity is a landing only if the object was not already
            // on ground; any other stop, also with gravity off, counts as hitting a ceiling.
            if (g != 0 && dir == g) grav.landed = !grav.onGround;
            else grav.hitCeiling = true;
            break;
        }
        inst.y = candidate;
        remaining -= step;
    }
    const bool was = grav.onGround;
    // Recomputed after the move, so an object that walked off an edge loses onGround here.
    grav.onGround = g != 0 && onGroundAt(inst, scene, g, shape);
    if (grav.onGround && !was && dir == g) grav.landed = true;
}

void gravityStep(RuntimeInstance& inst, Scene& scene) {
    // Platform movers are skipped here.
    if (!inst.grav.enabled || inst.dead || isPlatformMover(inst)) return;
    const int g = gravitySign(scene);
    const BoxShape shape = boxShapeOf(scene, inst);
    if (!resting(inst, scene, g, shape)) pull(inst, g, levelPull(scene));
    verticalStep(inst, scene, g, shape);
}

void jump(RuntimeInstance& inst, const Scene& scene, double strength) {
    const int g = gravitySign(scene);
    // Speed goes against the gravity, or upward when gravity is off: strength 50 with g = 1 gives
    // vy = -8; negative strengths give 0.
    inst.grav.vy = -(g != 0 ? g : 1) * std::max(0.0, strength) / 100 * 16;
    inst.grav.onGround = false;
}

void setFallingSpeed(RuntimeInstance& inst, double vy) { inst.grav.vy = vy; }

void setGravityEnabled(RuntimeInstance& inst, bool enabled) {
    inst.grav.enabled = enabled;
    // Turning gravity off also drops any speed, so turning it back on starts from rest.
    if (!enabled) inst.grav.vy = 0;
}

}  // namespace marzipod
