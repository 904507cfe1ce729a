// The actions on the picked copies of an object: destroying, placing,
// turning, moving and stopping, bouncing, animation, visibility and drawing
// order, values and switches, shooting, gravity and the 3D actions. Each
// works on every picked copy in turn, numbers worked out for that copy.

#include <cmath>
#include <numbers>

#include "engine/animator.hpp"
#include "engine/gravity.hpp"
#include "engine/instance_services.hpp"
#include "engine/movement.hpp"
#include "engine/movement_stepping.hpp"
#include "engine/view3d.hpp"
#include "events/catalogue/families.hpp"
#include "events/catalogue/object_rows.hpp"

namespace marzipod {

using namespace catalogue;

namespace {

// One full turn in radians, used by "Turn to face" to map an angle onto the 32 directions.
constexpr double fullTurn = 2 * std::numbers::pi;

// Uses the context's animator when there is one, or else a default Animator that is built once and
// shared by every call, so the animation actions never need a null check.
const Animator& animatorOf(EventContext& context) {
    static const Animator plain;
    return context.animator ? *context.animator : plain;
}

// The "as" choices for sticking to the background: stickKind matches the values and stickText
// reuses the labels in lower case.
const std::vector<ParamOption> stickOptions = {{"obstacle", "Solid (nothing gets through)"},
                                               {"platform", "A platform (stand on top)"},
                                               {"ladder", "A ladder"},
                                               {"none", "Just scenery"}};

// Builds the describe text from the chosen option's label, so the menu and the sentence stay the
// same wording: for example "platform" gives "a platform (stand on top)".
std::string stickText(const Params& p) {
    const std::string chosen = choiceOf(p, "as", "obstacle");
    for (const ParamOption& option : stickOptions)
        if (option.value == chosen) {
            std::string label = option.label;
            // Each char goes through unsigned char before tolower, because passing a negative char
            // value to tolower is undefined.
            for (char& c : label) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return label;
        }
    // An unknown value falls back to the obstacle label, the same default that stickKind and
    // choiceOf use.
    return "solid (nothing gets through)";
}

// Turns the choice into an obstacle kind. "none" gives no kind, which means just scenery, and any
// value that is not matched becomes a solid obstacle.
std::optional<ObstacleKind> stickKind(const Params& p) {
    const std::string chosen = choiceOf(p, "as", "obstacle");
    if (chosen == "none") return std::nullopt;
    if (chosen == "platform") return ObstacleKind::Platform;
    if (chosen == "ladder") return ObstacleKind::Ladder;
    return ObstacleKind::Obstacle;
}

// A single ticked direction is named. Any other count, zero included, reads "a random one of N
// directions", for example "a random one of 3 directions".
std::string faceText(const Params& p, const DescribeContext& d) {
    const std::vector<Direction> ticked = tickedDirections(p, "dir");
    if (ticked.size() == 1) return "Make " + d.self + " face " + directionName(ticked.front());
    return "Make " + d.self + " face a random one of " + std::to_string(ticked.size()) + " directions";
}

// One step of "Step towards another object".
void stepTowards(Scene& scene, RuntimeInstance& inst, const std::string& other, double pixels) {
    // Looks for the copy of the other object that is nearest this copy's position; the copy itself
    // is handed over as well, for the case where other is its own object.
    const RuntimeInstance* target = nearestOf(scene, other, inst.x, inst.y, &inst);
    // When there is no copy of the other object in the scene, nothing moves and the direction
    // stays as it is.
    if (!target) return;
    const double dx = target->x - inst.x, dy = target->y - inst.y;
    const double distance = std::hypot(dx, dy);
    // Below half a pixel it stays put, which also keeps the divisions below away from a zero
    // distance.
    if (distance < 0.5) return;
    // The step is capped at the distance left, so it lands on the target instead of overshooting:
    // a distance of 3 with pixels 5 gives a step of 3. A negative pixels stays negative and steps
    // away.
    const double s = std::min(distance, pixels);
    // The unit vector scaled by the step: dx 3 and dy 4 give a distance of 5, so 2 pixels becomes
    // a step of (1.2, 1.6).
    const double stepX = dx / distance * s, stepY = dy / distance * s;
    // The copy is turned to face the way it steps, before the move.
    inst.dir = directionFromVector(stepX, stepY);
    // Keeps prevX and prevY: the step is movement, seen by collisions.
    moveWithObstacles(inst, stepX, stepY, scene);
}

// Shots of `type` from each picked copy of the row's object, flying the way
// aim(shooter, start) gives; the shots become the picked copies of the type.
template <typename Aim>
void shoot(EventContext& context, const ObjectId& object, const Params& p, Aim&& aim) {
    // The shot's type comes from the row's "object" parameter; object is the type of the shooters.
    const ObjectId type = objectRefOf(p, "object");
    // Both the shooter type and the shot type must be set, or no shot is made and the selection
    // stays unchanged.
    if (!object || !type) return;
    const ObjectType* shotType = context.project.objectTypes.find(*type);
    // Only a type that exists and is of the Active kind can be shot; any other type returns before
    // any copy is walked.
    if (!shotType || shotType->kind() != ObjectKind::Active) return;
    Selection& selection = selectionOf(context);
    // Collects the new shots while the shooters are walked, so the selection is only changed after
    // the walk ends.
    Selection::WalkBuffer shots(selection);
    forEachPicked(context, object, [&](RuntimeInstance& shooter, const PickContext& pick) {
        // The speed is worked out for each shooter with its pick, so an expression can give each
        // copy a different speed.
        const double speed = evalNumber(p, "speed", context, pick);
        // Shots start at the shooter's action point, and that point is handed to aim so aimed
        // shots fly from where they appear.
        const Point start = actionPointOf(context.scene, shooter);
        const Direction d = aim(shooter, start);
        // The shot is placed at the start point at once, then given its direction and a projectile
        // mover with the speed and the context's random source.
        RuntimeInstance& shot = context.scene.create(*type, start.x, start.y);
        shot.dir = d;
        shot.mover = makeProjectileMover(shot, speed, d, context.rng);
        shots.items.push_back(&shot);
    });
    // The shot type's picked list becomes exactly the new shots, so later actions on that type in
    // the same event work on them. With no shooters picked, it becomes an empty list.
    selection.select(*type, PickedList(shots.items.data(), shots.items.size()));
}

}  // namespace

// Builds every action row for picked copies; each row describes itself from its params and runs on
// the picked copies of its object.
CatalogueFamily spriteActionFamily() {
    CatalogueFamily family;
    family.actions = {
        objectAction({.id = "active.destroy",
                      .order = 180,
                      .name = "Destroy",
                      .help = "Removes the object from the game. Only the picked copies go.",
                      .mode = CatalogueMode::Simple,
                      .describe = [](auto&, auto& d) -> std::string { return "Destroy " + d.self; },
                      .execute = onEachPicked<[](EventContext& context, RuntimeInstance& inst, auto&, auto&) {
                          // Each picked copy is handed to the scene to destroy; copies that are
                          // not picked stay.
                          context.scene.destroy(inst);
                      }>}),

        // --- Position: placing is a jump, never movement across anything ------
        // The copy itself is left out of the position's pick: a reference
        // object pairs up by place in its own picked list.
        objectAction({.id = "active.setPosition",
                      .order = 190,
                      .name = "Set position",
                      .help = "Moves the object straight to a spot, or to a spot measured from another object.",
                      .menu = "Position",
                      .mode = CatalogueMode::Simple,
                      .params = paramList({{"pos", position()}}),
                      .describe = [](auto& p, auto& d) -> std::string {
                          return "Set position of " + d.self + " to " + positionText(p, "pos", d);
                      },
                      .execute = onEachPicked<[](EventContext& context, RuntimeInstance& inst, auto& p, auto& pick) {
                          // The copy's place and the count of picked copies go with the position,
                          // so a reference object's copy can be chosen to pair with it; the last
                          // field is null.
                          const Point point =
                              resolvePosition(context, paramOf(p, "pos"), PickContext{pick.index, pick.count, nullptr});
                          // placeAt is the jump that every placing action here uses, unlike
                          // stepTowards, which moves through moveWithObstacles.
                          placeAt(inst, point.x, point.y);
                      }>}),
        objectAction({.id = "active.setX",
                      .order = 200,
                      .name = "Set X position",
                      .help = "Moves the object across to an exact spot. 0 is the left edge.",
                      .menu = "Position",
                      .mode = CatalogueMode::Simple,
                      .params = paramList({{"value", number("X", 0)}}),
                      .describe = [](auto& p, auto& d) -> std::string {
                          return "Set X of " + d.self + " to " + exprText(p, "value", d);
                      },
                      .execute = onEachPicked<[](EventContext& context, RuntimeInstance& inst, auto& p, auto& pick) {
                          // X is worked out for each copy, and the copy's current Y is kept.
                          placeAt(inst, evalNumber(p, "value", context, pick), inst.y);
                      }>}),
        objectAction({.id = "active.setY",
                      .order = 210,
                      .name = "Set Y position",
                      .help = "Moves the object up or down to an exact spot. 0 is the top edge.",
                      .menu = "Position",
                      .mode = CatalogueMode::Simple,
                      .params = paramList({{"value", number("Y", 0)}}),
                      .describe = [](auto& p, auto& d) -> std::string {
                          return "Set Y of " + d.self + " to " + exprText(p, "value", d);
                      },
                      .execute = onEachPicked<[](EventContext& context, RuntimeInstance& inst, auto& p, auto& pick) {
                          // Y is worked out for each copy, and the copy's current X is kept.
                          placeAt(inst, inst.x, evalNumber(p, "value", context, pick));
                      }>}),
        spriteAction({.id = "active.wrapAround",
                      .order = 670,
                      .name = "Wrap round the screen",
                      .help = "When the object goes off one side, it comes back on the other side.",
                      .menu = "Position",
                      .mode = CatalogueMode::Simple,
                      .describe = [](auto&, auto& d) -> std::string {
                          return d.self + " wraps round to the other side of the screen";
                      },
                      .execute = onEachPicked<[](EventContext& context, RuntimeInstance& inst, auto&, auto&) {
                          // The scene decides the wrapped spot; the call below then sets it as a
                          // placement.
                          wrapAround(context.scene, inst);
                          // Placing at its own wrapped coordinates makes the wrap a jump like the
                          // position actions, not a movement across the whole screen.
                          placeAt(inst, inst.x, inst.y);
                      }>}),

        // --- Direction ------------------------------------------------------------
        // Each copy draws its own direction, so copies may face different ways.
        spriteAction({.id = "active.setDirection",
                      .order = 220,
                      .name = "Set direction",
                      .help = "Turns the object to face a direction.",
                      .menu = "Direction",
                      .params = paramList({{"dir", directions()}}),
                      .describe = [](auto& p, auto& d) -> std::string { return faceText(p, d); },
                      .execute =
                          [](EventContext& context, auto& object, auto& p, auto&) {
                              // The ticked directions are read once for the whole action, not once
                              // for each copy.
                              const std::vector<Direction> ticked = tickedDirections(p, "dir");
                              // With nothing ticked no copy is turned at all.
                              if (ticked.empty()) return;
                              forEachPicked(context, object, [&](RuntimeInstance& inst, const PickContext&) {
                                  // A fresh random draw for each copy, so with several directions
                                  // ticked the copies may end up facing different ways.
                                  turnTo(inst, *context.rng.pick(ticked));
                              });
                          }}),
        spriteAction({.id = "active.setDirectionTo",
                      .order = 230,
                      .name = "Set direction to a number",
                      .help = "Turns the object using a number: 0 is right, 8 is up, 16 is left, 24 is down.",
                      .menu = "Direction",
                      .params = paramList({{"value", number("Direction (0-31)", 0)}}),
                      .describe = [](auto& p, auto& d) -> std::string {
                          return "Set direction of " + d.self + " to " + exprText(p, "value", d);
                      },
                      .execute = onEachPicked<[](EventContext& context, RuntimeInstance& inst, auto& p, auto& pick) {
                          // Worked out for each copy; by the help text 0 is right, 8 up, 16 left
                          // and 24 down.
                          const double value = evalNumber(p, "value", context, pick);
                          // NaN or an infinite value turns the copy to 0, which is right; finite
                          // values go through normaliseDirection.
                          turnTo(inst, std::isfinite(value) ? normaliseDirection(value) : 0);
                      }>}),

        // --- Movement --------------------------------------------------------------
        spriteAction({.id = "active.setSpeed",
                      .order = 240,
                      .name = "Set speed",
                      .help = "Changes how fast the object moves (0 to 100).",
                      .menu = "Movement",
                      .mode = CatalogueMode::Simple,
                      .params = paramList({{"value", number("Speed (0-100)", 50)}}),
                      .describe = [](auto& p, auto& d) -> std::string {
                          return "Set speed of " + d.self + " to " + exprText(p, "value", d);
                      },
                      .execute = onEachPicked<[](EventContext& context, RuntimeInstance& inst, auto& p, auto& pick) {
                          // Copies without a mover ignore the speed. The value is kept within 0 to
                          // 100, so 120 gives 100.
                          if (inst.mover)
                              inst.mover->setSpeed(inst, within(evalNumber(p, "value", context, pick), 0, 100));
                      }>}),
        // After a collision of this tick it first steps back out of it.
        spriteAction({.id = "active.stop",
                      .order = 250,
                      .name = "Stop",
                      .help = "Stops the object moving. If it just hit something, it steps back out first.",
                      .menu = "Movement",
                      .mode = CatalogueMode::Simple,
                      .describe = [](auto&, auto& d) -> std::string { return "Stop " + d.self; },
                      .execute = onEachPicked<[](EventContext&, RuntimeInstance& inst, auto&, auto&) {
                          // Stepping back out of this tick's collision happens before the mover
                          // stops, so the copy does not stop inside what it hit.
                          if (inst.lastCollision) putBack(inst);
                          if (inst.mover) inst.mover->stop(inst);
                      }>}),
        spriteAction({.id = "active.start",
                      .order = 260,
                      .name = "Start moving",
                      .help = "Starts a stopped object moving again, or one that waits for \u201cStart moving\u201d.",
                      .menu = "Movement",
                      .mode = CatalogueMode::Simple,
                      .describe = [](auto&, auto& d) -> std::string { return "Start " + d.self + " moving"; },
                      .execute = onEachPicked<[](EventContext&, RuntimeInstance& inst, auto&, auto&) {
                          // held is cleared even when there is no mover, so a copy that waits for
                          // "Start moving" is freed either way.
                          inst.held = false;
                          // The mover is then started again when there is one.
                          if (inst.mover) inst.mover->start(inst);
                      }>}),
        spriteAction({.id = "active.bounce",
                      .order = 270,
                      .name = "Bounce",
                      .help = "Makes the object bounce away from what it hit. Balls only bounce when you tell them to!",
                      .menu = "Movement",
                      .mode = CatalogueMode::Simple,
                      .describe = [](auto&, auto& d) -> std::string { return "Bounce " + d.self; },
                      .execute = onEachPicked<[](EventContext& context, RuntimeInstance& inst, auto&, auto&) {
                          // The mover is given the last collision, which may be empty, and the
                          // random source for its bounce.
                          if (inst.mover) inst.mover->bounce(inst, inst.lastCollision, context.rng);
                      }>}),
        spriteAction({.id = "active.moveToward",
                      .order = 700,
                      .name = "Step towards another object",
                      .help = "Moves the object a few pixels towards the nearest copy of another object.",
                      .menu = "Movement",
                      .params = paramList({{"other", spriteObject("Towards")}, {"pixels", number("Step (pixels)", 2)}}),
                      .describe = [](auto& p, auto& d) -> std::string {
                          return d.self + " steps " + exprText(p, "pixels", d) + " pixels towards " +
                                 objectText(p, "other", d);
                      },
                      .execute =
                          [](EventContext& context, auto& object, auto& p, auto&) {
                              // Without an "other" object the whole action does nothing.
                              const ObjectId other = objectRefOf(p, "other");
                              if (!other) return;
                              forEachPicked(context, object, [&](RuntimeInstance& inst, const PickContext& pick) {
                                  // The step size is worked out for each copy with its own pick.
                                  const double pixels = evalNumber(p, "pixels", context, pick);
                                  // NaN or infinite steps are skipped for that copy only.
                                  if (std::isfinite(pixels)) stepTowards(context.scene, inst, *other, pixels);
                              });
                          }}),
        // The area stays where it was added until the level starts again,
        // whatever later happens to the object.
        spriteAction(
            {.id = "active.stickToBackground",
             .order = 1150,
             .name = "Stick it to the background",
             .help =
                 "The object stops moving for good and becomes part of the level, like a wall or a platform you built.",
             .menu = "Movement",
             .params = paramList({{"as", choice("It becomes", stickOptions)}}),
             .describe = [](auto& p, auto& d) -> std::string {
                 return d.self + " sticks to the background (" + stickText(p) + ")";
             },
             .execute =
                 [](EventContext& context, auto& object, auto& p, auto&) {
                     // The kind is read once; no kind means the copy becomes just scenery.
                     const std::optional<ObstacleKind> kind = stickKind(p);
                     forEachPicked(context, object, [&](RuntimeInstance& inst, const PickContext&) {
                         // Each picked copy is stuck with the same kind.
                         stickToBackground(context.scene, inst, kind);
                     });
                 }}),

        // --- Animation ------------------------------------------------------------
        spriteAction({.id = "active.changeAnimation",
                      .order = 280,
                      .name = "Change animation",
                      .help = "Plays a different animation, like \"open\" for a door.",
                      .menu = "Animation",
                      .mode = CatalogueMode::Simple,
                      .params = paramList({{"animation", animation()}}),
                      .describe = [](auto& p, auto& d) -> std::string {
                          return "Make " + d.self + " play \"" + animationText(p, "animation") + "\"";
                      },
                      .execute =
                          [](EventContext& context, auto& object, auto& p, auto&) {
                              // The animation name is read once; if it is unset no copy changes.
                              const std::optional<std::string> name = animationOf(p, "animation");
                              if (!name) return;
                              forEachPicked(context, object, [&](RuntimeInstance& inst, const PickContext&) {
                                  // Sets the named sequence on each copy through animatorOf, so
                                  // this works even when the context has no animator.
                                  animatorOf(context).setSequence(inst, *name);
                              });
                          }}),
        spriteAction(
            {.id = "active.restoreAnimation",
             .order = 290,
             .name = "Restore animation",
             .help = "Goes back to the animation its movement chooses (walking, stopped\u2026).",
             .menu = "Animation",
             .describe = [](auto&, auto& d) -> std::string { return "Let " + d.self + " animate by itself again"; },
             .execute = onEachPicked<[](EventContext& context, RuntimeInstance& inst, auto&, auto&) {
                 // Gives control of the animation back to what the copy's movement chooses.
                 animatorOf(context).restore(inst);
             }>}),
        spriteAction({.id = "active.stopAnimation",
                      .order = 1090,
                      .name = "Stop the animation",
                      .help = "Freezes the animation on the picture it is showing.",
                      .menu = "Animation",
                      .describe = [](auto&, auto& d) -> std::string { return d.self + "'s animation stops"; },
                      .execute = onEachPicked<[](EventContext&, RuntimeInstance& inst, auto&, auto&) {
                          // Copies without animation state are skipped.
                          if (inst.anim) inst.anim->paused = true;
                      }>}),
        spriteAction({.id = "active.startAnimation",
                      .order = 1100,
                      .name = "Start the animation again",
                      .help = "Starts a stopped animation again.",
                      .menu = "Animation",
                      .describe = [](auto&, auto& d) -> std::string { return d.self + "'s animation starts again"; },
                      .execute = onEachPicked<[](EventContext&, RuntimeInstance& inst, auto&, auto&) {
                          // Copies without animation state are skipped here too.
                          if (inst.anim) inst.anim->paused = false;
                      }>}),
        spriteAction({.id = "active.setAnimationSpeed",
                      .order = 1110,
                      .name = "Set the animation speed",
                      .help = "Makes the animation play faster or slower.",
                      .menu = "Animation",
                      .params = paramList({{"fps", number("Pictures a second", 8)}}),
                      .describe = [](auto& p, auto& d) -> std::string {
                          return d.self + "'s animation plays at " + exprText(p, "fps", d) + " pictures a second";
                      },
                      .execute = onEachPicked<[](EventContext& context, RuntimeInstance& inst, auto& p, auto& pick) {
                          // The rate is kept within 0 to 60 pictures a second, so 100 gives 60;
                          // copies without animation state are skipped.
                          if (inst.anim) inst.anim->fps = within(evalNumber(p, "fps", context, pick), 0, 60);
                      }>}),

        // --- Visibility and drawing order ---------------------------------------
        objectAction(
            {.id = "active.show",
             .order = 300,
             .name = "Show",
             .help = "Makes a hidden object appear.",
             .menu = "Visibility",
             .mode = CatalogueMode::Simple,
             .describe = [](auto&, auto& d) -> std::string { return "Show " + d.self; },
             .execute = onEachPicked<[](EventContext&, RuntimeInstance& inst, auto&, auto&) { inst.visible = true; }>}),
        objectAction(
            {.id = "active.hide",
             .order = 310,
             .name = "Hide",
             .help = "Hides the object. It is still there, just invisible.",
             .menu = "Visibility",
             .mode = CatalogueMode::Simple,
             .describe = [](auto&, auto& d) -> std::string { return "Hide " + d.self; },
             .execute =
                 onEachPicked<[](EventContext&, RuntimeInstance& inst, auto&, auto&) { inst.visible = false; }>}),
        objectAction({.id = "active.flash",
                      .order = 680,
                      .name = "Flash (blink)",
                      .help = "Makes the object blink on and off for a while, like after getting hurt.",
                      .menu = "Visibility",
                      .mode = CatalogueMode::Simple,
                      .params = paramList({{"seconds", number("For (seconds)", 1)}}),
                      .describe = [](auto& p, auto& d) -> std::string {
                          return d.self + " flashes for " + exprText(p, "seconds", d) + " seconds";
                      },
                      .execute = onEachPicked<[](EventContext& context, RuntimeInstance& inst, auto& p, auto& pick) {
                          // Worked out for each copy.
                          const double seconds = evalNumber(p, "seconds", context, pick);
                          // NaN or infinite seconds become 0.
                          flash(inst, std::isfinite(seconds) ? seconds : 0);
                      }>}),
        objectAction({.id = "active.fadeOut",
                      .order = 690,
                      .name = "Fade out and disappear",
                      .help = "The object slowly fades away and then is removed.",
                      .menu = "Visibility",
                      .mode = CatalogueMode::Simple,
                      .params = paramList({{"seconds", number("Over (seconds)", 1)}}),
                      .describe = [](auto& p, auto& d) -> std::string {
                          return d.self + " fades out over " + exprText(p, "seconds", d) + " seconds";
                      },
                      .execute = onEachPicked<[](EventContext& context, RuntimeInstance& inst, auto& p, auto& pick) {
                          // Worked out for each copy.
                          const double seconds = evalNumber(p, "seconds", context, pick);
                          // NaN or infinite seconds become 0, the same as for flashing.
                          fadeOut(inst, std::isfinite(seconds) ? seconds : 0);
                      }>}),
        // Several copies are moved one after the other: the last one handled
        // ends up frontmost (or backmost).
        objectAction({.id = "active.bringToFront",
                      .order = 1120,
                      .name = "Bring to the front",
                      .help = "Draws the object in front of everything else on its layer.",
                      .menu = "Visibility",
                      .describe = [](auto&, auto& d) -> std::string { return "Bring " + d.self + " to the front"; },
                      .execute = onEachPicked<[](EventContext& context, RuntimeInstance& inst, auto&, auto&) {
                          // Copies are restacked in picked order, so the last one handled ends up
                          // in front.
                          context.scene.restack(inst, StackSide::Front);
                      }>}),
        objectAction({.id = "active.sendToBack",
                      .order = 1130,
                      .name = "Send to the back",
                      .help = "Draws the object behind everything else on its layer.",
                      .menu = "Visibility",
                      .describe = [](auto&, auto& d) -> std::string { return "Send " + d.self + " to the back"; },
                      .execute = onEachPicked<[](EventContext& context, RuntimeInstance& inst, auto&, auto&) {
                          // In picked order here too, so the last one handled ends up at the very
                          // back.
                          context.scene.restack(inst, StackSide::Back);
                      }>}),
        spriteAction({.id = "active.setOpacity",
                      .order = 1140,
                      .name = "Make it see-through",
                      .help = "Makes the object see-through, like a ghost. 100 is solid, 0 is invisible.",
                      .menu = "Visibility",
                      .params = paramList({{"percent", number("How solid (0 = invisible, 100 = solid)", 50)}}),
                      .describe = [](auto& p, auto& d) -> std::string {
                          return d.self + " is " + exprText(p, "percent", d) + "% solid";
                      },
                      .execute = onEachPicked<[](EventContext& context, RuntimeInstance& inst, auto& p, auto& pick) {
                          // The percent goes to setOpacity as it is worked out, with no limits
                          // applied here.
                          setOpacity(inst, evalNumber(p, "percent", context, pick));
                      }>}),

        // --- Values and switches --------------------------------------------------
        spriteAction({.id = "active.setAltValue",
                      .order = 320,
                      .name = "Set a value",
                      .help = "Sets one of the object's own numbers. Each copy keeps its own.",
                      .menu = "Values",
                      .mode = CatalogueMode::Expert,
                      .params = paramList({{"alt", altValue()}, {"value", number("Value", 0)}}),
                      .describe = [](auto& p, auto& d) -> std::string {
                          return "Set value " + letterText(p, "alt") + " of " + d.self + " to " +
                                 exprText(p, "value", d);
                      },
                      .execute = onEachPicked<[](EventContext& context, RuntimeInstance& inst, auto& p, auto& pick) {
                          // The value letter is turned into an index into the copy's own numbers.
                          const std::size_t index = altIndexOf(p, "alt");
                          // Each copy gets its own result, since the value is worked out with that
                          // copy's pick.
                          inst.alt[index] = evalNumber(p, "value", context, pick);
                      }>}),
        spriteAction({.id = "active.addAltValue",
                      .order = 330,
                      .name = "Add to a value",
                      .help = "Adds to one of the object's own numbers.",
                      .menu = "Values",
                      .mode = CatalogueMode::Expert,
                      .params = paramList({{"alt", altValue()}, {"value", number("Add", 1)}}),
                      .describe = [](auto& p, auto& d) -> std::string {
                          return "Add " + exprText(p, "value", d) + " to value " + letterText(p, "alt") + " of " +
                                 d.self;
                      },
                      .execute = onEachPicked<[](EventContext& context, RuntimeInstance& inst, auto& p, auto& pick) {
                          const std::size_t index = altIndexOf(p, "alt");
                          // Adds to the copy's own number only; the other copies keep theirs.
                          inst.alt[index] += evalNumber(p, "value", context, pick);
                      }>}),
        spriteAction({.id = "active.subAltValue",
                      .order = 340,
                      .name = "Subtract from a value",
                      .help = "Takes away from one of the object's own numbers.",
                      .menu = "Values",
                      .mode = CatalogueMode::Expert,
                      .params = paramList({{"alt", altValue()}, {"value", number("Subtract", 1)}}),
                      .describe = [](auto& p, auto& d) -> std::string {
                          return "Subtract " + exprText(p, "value", d) + " from value " + letterText(p, "alt") +
                                 " of " + d.self;
                      },
                      .execute = onEachPicked<[](EventContext& context, RuntimeInstance& inst, auto& p, auto& pick) {
                          const std::size_t index = altIndexOf(p, "alt");
                          // Subtracts from the copy's own number only.
                          inst.alt[index] -= evalNumber(p, "value", context, pick);
                      }>}),
        // The start is worked out once; each copy adds its place in the list.
        spriteAction({.id = "active.spreadValue",
                      .order = 350,
                      .name = "Number each object (spread a value)",
                      .help = "Gives each copy a different number (0, 1, 2\u2026) so you can tell them apart.",
                      .menu = "Values",
                      .mode = CatalogueMode::Expert,
                      .params = paramList({{"alt", altValue()}, {"value", number("Start at", 0)}}),
                      .describe = [](auto& p, auto& d) -> std::string {
                          return "Number each " + d.self + " in value " + letterText(p, "alt") + ", starting at " +
                                 exprText(p, "value", d);
                      },
                      .execute =
                          [](EventContext& context, auto& object, auto& p, auto&) {
                              // The index is read once for the whole action.
                              const std::size_t index = altIndexOf(p, "alt");
                              // No pick is passed here, so the start does not change from copy to
                              // copy.
                              const double start = evalNumber(p, "value", context);
                              forEachPicked(context, object, [&](RuntimeInstance& inst, const PickContext& pick) {
                                  // The copy's place in the picked list is added to the start: a
                                  // start of 10 over three copies gives 10, 11 and 12.
                                  inst.alt[index] = start + static_cast<double>(pick.index);
                              });
                          }}),
        spriteAction(
            {.id = "active.setFlagOn",
             .order = 360,
             .name = "Turn a switch on",
             .help =
                 "Turns one of the object's switches on. Use switches to remember things, like \"already counted\".",
             .menu = "Values",
             .mode = CatalogueMode::Expert,
             .params = paramList({{"flag", flag()}}),
             .describe = [](auto& p, auto& d) -> std::string {
                 return "Turn switch " + flagText(p, "flag") + " of " + d.self + " on";
             },
             .execute = onEachPicked<[](EventContext&, RuntimeInstance& inst, auto& p, auto&) {
                 // The switch number becomes a single bit: switch 3 gives 1u << 3, which is 8.
                 const std::uint32_t bit = 1u << flagIndexOf(p, "flag");
                 // OR turns only that bit on and leaves the other switches as they are.
                 inst.flags |= bit;
             }>}),
        spriteAction({.id = "active.setFlagOff",
                      .order = 370,
                      .name = "Turn a switch off",
                      .help = "Turns one of the object's switches off.",
                      .menu = "Values",
                      .mode = CatalogueMode::Expert,
                      .params = paramList({{"flag", flag()}}),
                      .describe = [](auto& p, auto& d) -> std::string {
                          return "Turn switch " + flagText(p, "flag") + " of " + d.self + " off";
                      },
                      .execute = onEachPicked<[](EventContext&, RuntimeInstance& inst, auto& p, auto&) {
                          // The same bit as for turning a switch on.
                          const std::uint32_t bit = 1u << flagIndexOf(p, "flag");
                          // AND with the inverted mask clears only that bit.
                          inst.flags &= ~bit;
                      }>}),
        spriteAction({.id = "active.toggleFlag",
                      .order = 380,
                      .name = "Flip a switch",
                      .help = "Flips a switch: on becomes off, off becomes on.",
                      .menu = "Values",
                      .mode = CatalogueMode::Expert,
                      .params = paramList({{"flag", flag()}}),
                      .describe = [](auto& p, auto& d) -> std::string {
                          return "Flip switch " + flagText(p, "flag") + " of " + d.self;
                      },
                      .execute = onEachPicked<[](EventContext&, RuntimeInstance& inst, auto& p, auto&) {
                          // The same bit again.
                          const std::uint32_t bit = 1u << flagIndexOf(p, "flag");
                          // XOR flips only that bit, so running it twice gives back the old value.
                          inst.flags ^= bit;
                      }>}),

        // --- Shooting: later actions on the shot's type work on the new shots --
        spriteAction({.id = "active.shoot",
                      .order = 390,
                      .name = "Shoot an object",
                      .help = "Fires a copy of another object out of this one, in the way it is facing.",
                      .menu = "Shoot",
                      .mode = CatalogueMode::Simple,
                      .params = paramList({{"object", madeSprite("Object to shoot")}, {"speed", number("Speed", 50)}}),
                      .describe = [](auto& p, auto& d) -> std::string {
                          return d.self + " shoots " + objectText(p, "object", d) + " at speed " +
                                 exprText(p, "speed", d);
                      },
                      .execute =
                          [](EventContext& context, auto& object, auto& p, auto&) {
                              // Aims the way the shooter faces, normalised; the start point is not
                              // used.
                              shoot(context, object, p,
                                    [](RuntimeInstance& shooter, Point) { return normaliseDirection(shooter.dir); });
                          }}),
        // With no copy of the target to aim at, it shoots the way it faces.
        spriteAction(
            {.id = "active.shootAt",
             .order = 400,
             .name = "Shoot at another object",
             .help =
                 "Fires a copy of another object straight at the nearest copy of a target, like a baddie shooting at "
                 "the hero.",
             .menu = "Shoot",
             .mode = CatalogueMode::Simple,
             .params = paramList({{"object", madeSprite("Object to shoot")},
                                  {"target", spriteObject("Aim at")},
                                  {"speed", number("Speed", 50)}}),
             .describe = [](auto& p, auto& d) -> std::string {
                 return d.self + " shoots " + objectText(p, "object", d) + " at " + objectText(p, "target", d) +
                        " (speed " + exprText(p, "speed", d) + ")";
             },
             .execute =
                 [](EventContext& context, auto& object, auto& p, auto&) {
                     // The target is read before any shot is made.
                     const ObjectId target = objectRefOf(p, "target");
                     // With no target chosen, nothing is shot at all, and the selection stays
                     // unchanged.
                     if (!target) return;
                     shoot(context, object, p, [&](RuntimeInstance& shooter, Point start) {
                         // The nearest copy is searched for from the shooter's position.
                         const RuntimeInstance* aim = nearestOf(context.scene, *target, shooter.x, shooter.y, &shooter);
                         // No copy of the target means the shot goes the way the shooter faces.
                         if (!aim) return normaliseDirection(shooter.dir);
                         // The aim is measured from the shot's start point, not from the shooter's
                         // position, so the shot flies straight at the target.
                         return directionFromVector(aim->x - start.x, aim->y - start.y);
                     });
                 }}),

        // --- Gravity ------------------------------------------------------------------
        spriteAction({.id = "active.jump",
                      .order = 480,
                      .name = "Jump (push against gravity)",
                      .help = "Pushes the object up, against gravity. Gravity then pulls it back down.",
                      .menu = "Gravity",
                      .mode = CatalogueMode::Simple,
                      .params = paramList({{"strength", number("Jump strength (0 to 100)", 50)}}),
                      .describe = [](auto& p, auto& d) -> std::string {
                          return "Make " + d.self + " jump with strength " + exprText(p, "strength", d);
                      },
                      .execute = onEachPicked<[](EventContext& context, RuntimeInstance& inst, auto& p, auto& pick) {
                          // The strength goes to jump as it is worked out for each copy, with no
                          // limits applied here.
                          jump(inst, context.scene, evalNumber(p, "strength", context, pick));
                      }>}),
        spriteAction({.id = "active.setFallSpeed",
                      .order = 490,
                      .name = "Set falling speed",
                      .help = "Sets exactly how fast it is falling. A minus number sends it up.",
                      .menu = "Gravity",
                      .params = paramList({{"value", number("Speed (pixels per step, minus goes up)", 0)}}),
                      .describe = [](auto& p, auto& d) -> std::string {
                          return "Set falling speed of " + d.self + " to " + exprText(p, "value", d);
                      },
                      .execute = onEachPicked<[](EventContext& context, RuntimeInstance& inst, auto& p, auto& pick) {
                          // Worked out for each copy; a minus value sends the copy up.
                          const double vy = evalNumber(p, "value", context, pick);
                          // NaN or infinite speeds become 0.
                          setFallingSpeed(inst, std::isfinite(vy) ? vy : 0);
                      }>}),
        spriteAction({.id = "active.gravityOn",
                      .order = 500,
                      .name = "Start falling with gravity",
                      .help = "Makes the object start falling with the level's gravity.",
                      .menu = "Gravity",
                      .mode = CatalogueMode::Simple,
                      .describe = [](auto&, auto& d) -> std::string { return d.self + " falls with gravity"; },
                      .execute = onEachPicked<[](EventContext&, RuntimeInstance& inst, auto&, auto&) {
                          // Only this copy's gravity is turned on.
                          setGravityEnabled(inst, true);
                      }>}),
        spriteAction({.id = "active.gravityOff",
                      .order = 510,
                      .name = "Stop feeling gravity",
                      .help = "Makes the object float, ignoring gravity.",
                      .menu = "Gravity",
                      .describe = [](auto&, auto& d) -> std::string { return d.self + " stops feeling gravity"; },
                      .execute = onEachPicked<[](EventContext&, RuntimeInstance& inst, auto&, auto&) {
                          // Only this copy's gravity is turned off.
                          setGravityEnabled(inst, false);
                      }>}),

        // --- 3D -------------------------------------------------------------------------
        spriteAction(
            {.id = "view3d.openDoor",
             .order = 720,
             .name = "Open the door in front",
             .help = "Opens the door just in front of the object. (The player can also open doors by pressing Space.)",
             .menu = "3D",
             .describe = [](auto&, auto& d) -> std::string { return "Open the door in front of " + d.self; },
             .execute = onEachPicked<[](EventContext& context, RuntimeInstance& inst, auto&, auto&) {
                 // The scene finds and opens the door in front of each copy in turn.
                 openDoorInFront(context.scene, inst);
             }>}),
        // A first-person walker turns to the exact angle; others to the
        // nearest of the 32 directions.
        spriteAction({.id = "view3d.turnToFace",
                      .order = 730,
                      .name = "Turn to face another object",
                      .help = "Turns the object to look straight at the nearest copy of another object.",
                      .menu = "3D",
                      .params = paramList({{"other", spriteObject("Face")}}),
                      .describe = [](auto& p, auto& d) -> std::string {
                          return d.self + " turns to face " + objectText(p, "other", d);
                      },
                      .execute =
                          [](EventContext& context, auto& object, auto& p, auto&) {
                              // The object to face is read once; without one, nothing turns.
                              const ObjectId other = objectRefOf(p, "other");
                              if (!other) return;
                              forEachPicked(context, object, [&](RuntimeInstance& inst, const PickContext&) {
                                  const RuntimeInstance* target =
                                      nearestOf(context.scene, *other, inst.x, inst.y, &inst);
                                  // A copy with no copy of the other object to face is left as it
                                  // is.
                                  if (!target) return;
                                  // Y is negated because screen Y grows downward, so a target
                                  // straight above gives +pi/2.
                                  double a = std::atan2(-(target->y - inst.y), target->x - inst.x);
                                  // Negative angles move into 0 up to 2 pi: straight down gives
                                  // -pi/2, which becomes 3 pi/2.
                                  if (a < 0) a += fullTurn;
                                  // Scales to 32 steps and rounds: pi/2 gives 8 (up) and pi gives
                                  // 16 (left). An angle close to 2 pi rounds to 32, which % 32
                                  // makes 0.
                                  const Direction d = static_cast<Direction>(
                                      static_cast<std::int64_t>(std::llround(a / fullTurn * 32)) % 32);
                                  // Every copy turns to the rounded direction first.
                                  turnTo(inst, d);
                                  // A first-person walker then gets the exact angle, set after
                                  // turnTo, so the walker ends with the exact angle.
                                  if (inst.mover)
                                      if (auto* walker = std::get_if<FirstPersonMover>(&inst.mover->state))
                                          walker->angle = a;
                              });
                          }}),
        spriteAction({.id = "view3d.setCamera",
                      .order = 740,
                      .name = "Look through its eyes",
                      .help = "In a 3D level, the screen shows what this object sees.",
                      .menu = "3D",
                      .describe = [](auto&, auto& d) -> std::string { return "Look through the eyes of " + d.self; },
                      .execute =
                          [](EventContext& context, auto& object, auto&, auto&) {
                              // The camera follows the row's object type, not one copy, so it is
                              // set once whatever is picked; an unset object changes nothing.
                              if (object) context.scene.cameraType = *object;
                          }}),
    };
    // The family is returned by value.
    return family;
}

}  // namespace marzipod
