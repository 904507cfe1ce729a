/*
 * Carries out the object and scene changes that actions ask for. Positions written by placeAt and
 * wrapAround also set the previous position, so the jump is not seen as movement. Durations in
 * seconds become ticks at 60 a second. The scrolling calls change the scene's follow target.
 */
#include "instance_services.hpp"

#include <algorithm>
#include <cmath>

#include "direction_math.hpp"

namespace marzipod {

void placeAt(RuntimeInstance& inst, double x, double y) {
    inst.x = inst.prevX = x;
    inst.y = inst.prevY = y;
    inst.lastCollision.reset();
}

void wrapAround(Scene& scene, RuntimeInstance& inst) {
    Rect box = scene.bounds(inst);
    const double w = scene.worldWidth(), h = scene.worldHeight();
    // Moves by the world's size plus the box's own size: with width 800 and a 32-pixel box whose
    // right edge is at -1, x grows by 832.
    if (box.right() < 0) inst.x += w + box.w;
    else if (box.x > w) inst.x -= w + box.w;
    if (box.bottom() < 0) inst.y += h + box.h;
    else if (box.y > h) inst.y -= h + box.h;
    // The previous position follows, so the jump across the level is not seen as movement.
    inst.prevX = inst.x;
    inst.prevY = inst.y;
}

void flash(RuntimeInstance& inst, double seconds) {
    // 0.5 seconds gives 30 ticks; negative times give 0.
    inst.flashTicks = static_cast<std::int64_t>(std::max(0.0, roundHalfUp(seconds * 60)));
}

// fadeStep is the share faded each tick: 2 seconds gives 1/120, and anything under one tick fades
// in a single tick.
void fadeOut(RuntimeInstance& inst, double seconds) { inst.fadeStep = 1 / std::max(1.0, seconds * 60); }

void setOpacity(RuntimeInstance& inst, double percent) {
    // NaN gives a fully clear object; other values are clamped to 0-100 percent.
    inst.alpha = std::isnan(percent) ? 0 : std::clamp(percent, 0.0, 100.0) / 100;
}

void shakeScreen(Scene& scene, double seconds, double strength) {
    scene.shake.strength = std::max(0.0, strength);
    scene.shake.ticks = static_cast<std::int64_t>(std::max(0.0, roundHalfUp(seconds * 60)));
}

void followType(Scene& scene, const std::string& typeId, FollowAxes axes) {
    scene.follow = typeId;
    scene.followAxes = axes;
    // The scroll is brought up to date at once rather than on the next tick.
    scene.updateScroll();
}

void stopFollowing(Scene& scene) { scene.follow.reset(); }

void moveScreenTo(Scene& scene, std::optional<double> x, std::optional<double> y) {
    scene.follow.reset();
    scene.scrollTo(x, y);
}

void stickToBackground(Scene& scene, RuntimeInstance& inst, std::optional<ObstacleKind> kind) {
    inst.mover.reset();
    inst.speed = 0;
    inst.grav.enabled = false;
    // The box is taken at this moment; it stays in the obstacle list even if the object changes
    // later.
    if (kind) scene.obstacles.entries.push_back(ObstacleEntry{scene.bounds(inst), *kind, inst.id, false});
}

}  // namespace marzipod
