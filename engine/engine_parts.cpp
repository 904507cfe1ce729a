/*
 * Fills the one table of function pointers through which the player core reaches movement,
 * animation, collisions, first-person doors and drawing. Each entry forwards to the real subsystem
 * (Mover, Animator, CollisionTracker, TouchWatcher, Renderer), so the core only calls through the
 * table. The table is a function-local static, built on the first call to engineParts and reused
 * by every later one. The animator's wanted sequence comes back through this table's movement row,
 * so animation depends on movement without naming it.
 */
#include "engine_parts.hpp"

#include "gravity.hpp"
#include "movement.hpp"
#include "animator.hpp"
#include "collision_tracker.hpp"
#include "renderer.hpp"
#include "touch_watcher.hpp"
#include "view3d.hpp"

namespace marzipod {

namespace {

// Movement and gravity
std::shared_ptr<Mover> makeSpriteMover(RuntimeInstance& inst, Scene&, Rng& rng) { return makeMoverOfType(inst, rng); }
// Calls the mover without a check, so it needs an instance that has one.
void updateMover(RuntimeInstance& inst, MoveContext& context) { inst.mover->update(inst, context); }
// Does nothing for an instance without a mover.
void setMoverDirection(RuntimeInstance& inst, int direction) {
    if (inst.mover) inst.mover->setDirection(inst, direction);
}
// Gives "stopped" when there is no mover.
std::string moverSequence(const RuntimeInstance& inst) { return inst.mover ? inst.mover->desiredSequence(inst) : "stopped"; }

// Animation: an object without a movement (stuck to the background) wants nothing.
std::string movementSequence(const RuntimeInstance& inst) {
    // Reached through the table rather than called directly, so an empty desiredSequence entry
    // simply makes animation want nothing.
    auto desired = engineParts().movement.desiredSequence;
    return desired && inst.mover ? desired(inst) : std::string();
}
// Each sprite gets its own animator, and all of them share the same sequence function.
std::shared_ptr<Animator> makeAnimator() {
    auto animator = std::make_shared<Animator>();
    animator->desiredSequence = movementSequence;
    return animator;
}
void updateAnimation(Animator& animator, RuntimeInstance& inst) { animator.update(inst); }

// Collisions and Teach me
std::shared_ptr<CollisionTracker> makeTracker(Scene& scene) { return std::make_shared<CollisionTracker>(scene); }
void endCollisionTick(CollisionTracker& tracker) { tracker.endTick(); }
std::shared_ptr<TouchWatcher> makeWatcher() { return std::make_shared<TouchWatcher>(); }
// The touching type pairs that the event rows already handle, as worked out by handledPairs, are
// passed to the watcher.
void setHandledPairs(TouchWatcher& watcher, const Project& project, const std::vector<EventRow>& rows) {
    watcher.setHandled(handledPairs(project, rows));
}
void ignoreTouch(TouchWatcher& watcher, const std::string& typeA, const std::string& typeB) {
    watcher.ignore(typeA, typeB);
}
// Gives a touching pair of types, or nothing.
std::optional<TypePair> checkTouches(TouchWatcher& watcher, Scene& scene) { return watcher.check(scene); }

// Drawing: the renderer keeps nothing between pictures that the canvas does not keep itself.
void drawPicture(Canvas& canvas, const ImageStore& assets, Scene& scene, const Globals& globals,
                 const Effects& effects) {
    // A new Renderer is made for each picture, so drawing keeps no state of its own between
    // frames.
    Renderer{canvas, assets, std::nullopt}.draw(scene, globals, effects);
}

}  // namespace

// One row per part; each part fills its own row when it joins the engine.
const EngineParts& engineParts() {
    // Designated initialisers must follow the member order of each struct. Any entry left out
    // stays null, and that part does not run.
    static const EngineParts parts{
        .movement = {.makeMover = makeSpriteMover,
                      .update = updateMover,
                      .setDirection = setMoverDirection,
                      .applyGravity = gravityStep,
                      .desiredSequence = moverSequence},
        .animation = {.makeAnimator = makeAnimator, .update = updateAnimation},
        .collision = {.makeTracker = makeTracker,
                      .endTick = endCollisionTick,
                      .makeWatcher = makeWatcher,
                      .setHandled = setHandledPairs,
                      .ignore = ignoreTouch,
                      .check = checkTouches},
        .firstPerson = {.handleDoors = handleDoors},
        .drawing = {.draw = drawPicture},
    };
    return parts;
}

}  // namespace marzipod
