// The conditions about sprites (and the few about objects of any kind):
// collisions, the play area, position, movement, animation, values and
// switches, visibility, gravity, nearness, 3D sight, picking and counting.
// Nearly all narrow the row object's picked copies and apply `negated`
// themselves; numbers are worked out per copy, or once for pairs.

#include <cmath>
#include <numbers>

#include "engine/collision.hpp"
#include "engine/collision_tracker.hpp"
#include "engine/gravity.hpp"
#include "engine/movement.hpp"
#include "engine/view3d.hpp"
#include "events/catalogue/families.hpp"
#include "events/catalogue/sprite_rows.hpp"

namespace marzipod {

using namespace catalogue;

namespace {

// Keeps the pairs of the row's object and `other` that pass; false when either is missing.
template <typename Test>
bool eachPair(EventContext& context, const ObjectId& object, const Params& params, const Condition& condition,
              Test&& test) {
    const ObjectId other = objectRefOf(params, "other");
    if (!object || !other) return false;
    return selectionOf(context).filterPairs(*object, *other, std::forward<Test>(test), condition.negated);
}

bool touchingPairs(EventContext& context, const ObjectId& object, const Params& params, const Condition& condition,
                   bool (*test)(CollisionTracker&, RuntimeInstance&, RuntimeInstance&)) {
    const ObjectId other = objectRefOf(params, "other");
    if (!object || !other) return false;
    return filterTouchingPairs(context, *object, *other, condition.negated, test);
}

Rect box(EventContext& context, const RuntimeInstance& inst) { return context.scene.bounds(inst); }

// "Compare X position", "Compare Y position", "Compare speed": one number of
// each copy against the row's value.
template <double RuntimeInstance::*field>
bool compareField(EventContext& context, const ObjectId& object, const Params& params, const Condition& condition) {
    const Comparison op = comparisonOf(params, "op");
    return filterPicked(context, object, condition.negated, [&](RuntimeInstance& inst, const PickContext& pick) {
        return compareNumbers(inst.*field, op, evalNumber(params, "value", context, pick));
    });
}

bool isFalling(const Scene& scene, const RuntimeInstance& inst) {
    const int g = gravitySign(scene);
    return !inst.grav.onGround && g != 0 && inst.grav.vy * g > 0;
}

// The number of live copies of the row's object (a group counts its members).
double countOf(EventContext& context, const ObjectId& object) {
    return object ? static_cast<double>(context.scene.byType(*object)->size()) : 0;
}

std::string facingText(const Params& p, const DescribeContext& d) {
    const std::vector<Direction> ticked = tickedDirections(p, "dir");
    if (ticked.size() == 1) return d.self + " is facing " + directionName(ticked.front());
    return d.self + " is facing one of " + std::to_string(ticked.size()) + " directions";
}

}  // namespace

CatalogueFamily spriteConditionFamily() {
    CatalogueFamily family;
    family.conditions = {
        // --- Collisions ------------------------------------------------------
        {.id = "active.collidesWith",
         .name = "Collides with another object",
         .help = "True the moment two objects first touch. Only the copies that touched are picked, so \"Destroy\" "
                 "removes just those.",
         .column = "object",
         .appliesTo = sprites(),
         .menu = "Collisions",
         .triggered = true,
         .filters = true,
         .params = paramList({{"other", spriteObject("Collides with")}}),
         .describe = [](auto& p, auto& d) -> std::string {
             return d.self + " collides with " + objectText(p, "other", d);
         },
         .evaluate =
             [](EventContext& context, auto& object, auto& p, auto& c) {
                 return touchingPairs(context, object, p, c, [](CollisionTracker& t, RuntimeInstance& a, RuntimeInstance& b) {
                     return t.newCollision(a, b);
                 });
             }},
        {.id = "active.overlapsObject",
         .name = "Is overlapping another object",
         .help = "True all the time two objects are touching, not just the first moment.",
         .column = "object",
         .appliesTo = sprites(),
         .menu = "Collisions",
         .filters = true,
         .params = paramList({{"other", spriteObject("Overlapping")}}),
         .describe = [](auto& p, auto& d) -> std::string {
             return d.self + " is overlapping " + objectText(p, "other", d);
         },
         .evaluate =
             [](EventContext& context, auto& object, auto& p, auto& c) {
                 return touchingPairs(context, object, p, c, [](CollisionTracker& t, RuntimeInstance& a, RuntimeInstance& b) {
                     return t.touching(a, b);
                 });
             }},
        // The mark is per object, not per area: sliding from one block onto
        // the next is not a new collision.
        {.id = "active.collidesWithBackdrop",
         .name = "Collides with a background",
         .help = "True the moment the object touches a solid background, like a wall or the ground.",
         .column = "object",
         .appliesTo = sprites(),
         .menu = "Collisions",
         .triggered = true,
         .filters = true,
         .describe = [](auto&, auto& d) -> std::string { return d.self + " collides with a background"; },
         .evaluate =
             [](EventContext& context, auto& object, auto&, auto& c) {
                 return filterPicked(context, object, c.negated, [&](RuntimeInstance& inst, const PickContext&) {
                     const std::optional<CollisionNormal> normal = backgroundNormal(context.scene, inst);
                     if (!context.collisions) return normal.has_value();
                     return context.collisions->newBackdropCollision(inst, normal);
                 });
             }},
        {.id = "active.overlapsBackdrop",
         .name = "Is overlapping a background",
         .help = "True all the time the object is touching a solid background.",
         .column = "object",
         .appliesTo = sprites(),
         .menu = "Collisions",
         .filters = true,
         .describe = [](auto&, auto& d) -> std::string { return d.self + " is overlapping a background"; },
         .evaluate =
             [](EventContext& context, auto& object, auto&, auto& c) {
                 return filterPicked(context, object, c.negated, [&](RuntimeInstance& inst, const PickContext&) {
                     return context.scene.obstacles.hits(box(context, inst), allObstacleKinds);
                 });
             }},

        // --- Position --------------------------------------------------------
        // Only the tick the box starts to stick out counts; every crossed
        // edge turns the normal, chosen or not.
        {.id = "active.leavesPlayArea",
         .name = "Leaves the play area",
         .help = "True the moment the object starts to go off the edge of the level. Pick which edges count.",
         .column = "object",
         .appliesTo = sprites(),
         .menu = "Position",
         .triggered = true,
         .filters = true,
         .params = paramList({{"edges", playArea()}}),
         .describe = [](auto& p, auto& d) -> std::string {
             return d.self + " leaves the play area at " + edgesText(p, "edges");
         },
         .evaluate =
             [](EventContext& context, auto& object, auto& p, auto& c) {
                 const PlayAreaEdges edges = playAreaOf(p, "edges");
                 const double W = context.scene.worldWidth(), H = context.scene.worldHeight();
                 return filterPicked(context, object, c.negated, [&](RuntimeInstance& inst, const PickContext&) {
                     const EdgeFlags crossed = leaveFlags(box(context, inst), context.scene.prevBounds(inst), W, H);
                     if (!flagsMatch(crossed, edges)) return false;
                     inst.lastCollision = edgeNormal(crossed);
                     return true;
                 });
             }},
        {.id = "active.isOutsidePlayArea",
         .name = "Is completely outside the play area",
         .help = "True while the object is completely off the level.",
         .column = "object",
         .appliesTo = sprites(),
         .menu = "Position",
         .filters = true,
         .describe = [](auto&, auto& d) -> std::string { return d.self + " is outside the play area"; },
         .evaluate =
             [](EventContext& context, auto& object, auto&, auto& c) {
                 return filterPicked(context, object, c.negated, [&](RuntimeInstance& inst, const PickContext&) {
                     return completelyOutside(box(context, inst), context.scene.worldWidth(), context.scene.worldHeight());
                 });
             }},
        {.id = "active.isInsidePlayArea",
         .name = "Is completely inside the play area",
         .help = "True while the object is completely inside the level.",
         .column = "object",
         .appliesTo = sprites(),
         .menu = "Position",
         .filters = true,
         .describe = [](auto&, auto& d) -> std::string { return d.self + " is inside the play area"; },
         .evaluate =
             [](EventContext& context, auto& object, auto&, auto& c) {
                 return filterPicked(context, object, c.negated, [&](RuntimeInstance& inst, const PickContext&) {
                     return !anyFlag(outsideFlags(box(context, inst), context.scene.worldWidth(), context.scene.worldHeight()));
                 });
             }},
        {.id = "active.compareX",
         .name = "Compare X position",
         .help = "Checks how far across the object is. 0 is the left edge of the level.",
         .column = "object",
         .appliesTo = spritesAndDisplays(),
         .menu = "Position",
         .filters = true,
         .params = paramList({{"op", compare()}, {"value", number("X", 0)}}),
         .describe = [](auto& p, auto& d) -> std::string {
             return "X position of " + d.self + " " + opWords(p, "op") + " " + exprText(p, "value", d);
         },
         .evaluate = compareField<&RuntimeInstance::x>},
        {.id = "active.compareY",
         .name = "Compare Y position",
         .help = "Checks how far down the object is. 0 is the top edge of the level.",
         .column = "object",
         .appliesTo = spritesAndDisplays(),
         .menu = "Position",
         .filters = true,
         .params = paramList({{"op", compare()}, {"value", number("Y", 0)}}),
         .describe = [](auto& p, auto& d) -> std::string {
             return "Y position of " + d.self + " " + opWords(p, "op") + " " + exprText(p, "value", d);
         },
         .evaluate = compareField<&RuntimeInstance::y>},

        // --- Movement --------------------------------------------------------
        {.id = "active.compareSpeed",
         .name = "Compare speed",
         .help = "Checks how fast the object is going (0 to 100).",
         .column = "object",
         .appliesTo = sprites(),
         .menu = "Movement",
         .filters = true,
         .params = paramList({{"op", compare()}, {"value", number("Speed", 0)}}),
         .describe = [](auto& p, auto& d) -> std::string {
             return "Speed of " + d.self + " " + opWords(p, "op") + " " + exprText(p, "value", d);
         },
         .evaluate = compareField<&RuntimeInstance::speed>},
        {.id = "active.isStopped",
         .name = "Is stopped",
         .help = "True while the object isn't moving.",
         .column = "object",
         .appliesTo = sprites(),
         .menu = "Movement",
         .filters = true,
         .describe = [](auto&, auto& d) -> std::string { return d.self + " is stopped"; },
         .evaluate =
             [](EventContext& context, auto& object, auto&, auto& c) {
                 return filterPicked(context, object, c.negated, [](RuntimeInstance& inst, const PickContext&) { return !isMoving(inst); });
             }},
        {.id = "active.isMoving",
         .name = "Is moving",
         .help = "True while the object is moving.",
         .column = "object",
         .appliesTo = sprites(),
         .menu = "Movement",
         .filters = true,
         .describe = [](auto&, auto& d) -> std::string { return d.self + " is moving"; },
         .evaluate =
             [](EventContext& context, auto& object, auto&, auto& c) {
                 return filterPicked(context, object, c.negated, [](RuntimeInstance& inst, const PickContext&) { return isMoving(inst); });
             }},
        {.id = "active.directionIs",
         .name = "Is facing a direction",
         .help = "True when the object faces one of the directions you tick.",
         .column = "object",
         .appliesTo = sprites(),
         .menu = "Movement",
         .filters = true,
         .params = paramList({{"dir", directions()}}),
         .describe = [](auto& p, auto& d) -> std::string { return facingText(p, d); },
         .evaluate =
             [](EventContext& context, auto& object, auto& p, auto& c) {
                 const auto* ticked = paramAs<DirectionParam>(p, "dir");
                 return filterPicked(context, object, c.negated, [&](RuntimeInstance& inst, const PickContext&) {
                     return ticked && maskHas(static_cast<DirectionMask>(ticked->mask), normaliseDirection(inst.dir));
                 });
             }},

        // --- Animation and values --------------------------------------------
        {.id = "active.animationFinished",
         .name = "Animation has finished",
         .help = "True once, when an animation that doesn't loop reaches its last picture.",
         .column = "object",
         .appliesTo = sprites(),
         .menu = "Animation",
         .triggered = true,
         .filters = true,
         .params = paramList({{"animation", animation()}}),
         .describe = [](auto& p, auto& d) -> std::string {
             return d.self + "'s \"" + animationText(p, "animation") + "\" animation has finished";
         },
         .evaluate =
             [](EventContext& context, auto& object, auto& p, auto& c) {
                 const std::optional<std::string> name = animationOf(p, "animation");
                 return filterPicked(context, object, c.negated, [&](RuntimeInstance& inst, const PickContext&) {
                     return name && inst.anim && inst.anim->finished && inst.anim->seq == *name;
                 });
             }},
        {.id = "active.isPlayingAnimation",
         .name = "Is playing an animation",
         .help = "True while the object is playing that animation.",
         .column = "object",
         .appliesTo = sprites(),
         .menu = "Animation",
         .filters = true,
         .params = paramList({{"animation", animation()}}),
         .describe = [](auto& p, auto& d) -> std::string {
             return d.self + " is playing \"" + animationText(p, "animation") + "\"";
         },
         .evaluate =
             [](EventContext& context, auto& object, auto& p, auto& c) {
                 const std::optional<std::string> name = animationOf(p, "animation");
                 return filterPicked(context, object, c.negated, [&](RuntimeInstance& inst, const PickContext&) {
                     return name && inst.anim && inst.anim->seq == *name;
                 });
             }},
        {.id = "active.compareAltValue",
         .name = "Compare a value",
         .help = "Checks one of the object's own numbers (values A to J). Every copy has its own.",
         .column = "object",
         .appliesTo = sprites(),
         .menu = "Values",
         .filters = true,
         .params = paramList({{"alt", altValue()}, {"op", compare()}, {"value", number("Value", 0)}}),
         .describe = [](auto& p, auto& d) -> std::string {
             return "Value " + letterText(p, "alt") + " of " + d.self + " " + opWords(p, "op") + " " +
                    exprText(p, "value", d);
         },
         .evaluate =
             [](EventContext& context, auto& object, auto& p, auto& c) {
                 const std::size_t index = altIndexOf(p, "alt");
                 const Comparison op = comparisonOf(p, "op");
                 return filterPicked(context, object, c.negated, [&](RuntimeInstance& inst, const PickContext& pick) {
                     return compareNumbers(inst.alt[index], op, evalNumber(p, "value", context, pick));
                 });
             }},
        {.id = "active.flagIsOn",
         .name = "Switch is on",
         .help = "True for copies whose switch is on. Every copy has its own switches, 0 to 7.",
         .column = "object",
         .appliesTo = sprites(),
         .menu = "Values",
         .filters = true,
         .params = paramList({{"flag", flag()}}),
         .describe = [](auto& p, auto& d) -> std::string {
             return "Switch " + flagText(p, "flag") + " of " + d.self + " is on";
         },
         .evaluate =
             [](EventContext& context, auto& object, auto& p, auto& c) {
                 const std::uint32_t bit = 1u << flagIndexOf(p, "flag");
                 return filterPicked(context, object, c.negated, [&](RuntimeInstance& inst, const PickContext&) { return (inst.flags & bit) != 0; });
             }},
        {.id = "active.flagIsOff",
         .name = "Switch is off",
         .help = "True for copies whose switch is off.",
         .column = "object",
         .appliesTo = sprites(),
         .menu = "Values",
         .filters = true,
         .params = paramList({{"flag", flag()}}),
         .describe = [](auto& p, auto& d) -> std::string {
             return "Switch " + flagText(p, "flag") + " of " + d.self + " is off";
         },
         .evaluate =
             [](EventContext& context, auto& object, auto& p, auto& c) {
                 const std::uint32_t bit = 1u << flagIndexOf(p, "flag");
                 return filterPicked(context, object, c.negated, [&](RuntimeInstance& inst, const PickContext&) { return (inst.flags & bit) == 0; });
             }},
        {.id = "active.isVisible",
         .name = "Is visible",
         .help = "True while the object can be seen (not hidden).",
         .column = "object",
         .menu = "Visibility",
         .filters = true,
         .describe = [](auto&, auto& d) -> std::string { return d.self + " is visible"; },
         .evaluate =
             [](EventContext& context, auto& object, auto&, auto& c) {
                 return filterPicked(context, object, c.negated, [](RuntimeInstance& inst, const PickContext&) { return inst.visible; });
             }},

        // --- Gravity: the three moments are true only on the tick they happen
        {.id = "active.landed",
         .name = "Lands on the ground",
         .help = "True once, the moment a falling object lands on something solid.",
         .column = "object",
         .appliesTo = sprites(),
         .menu = "Gravity",
         .mode = CatalogueMode::Simple,
         .triggered = true,
         .filters = true,
         .describe = [](auto&, auto& d) -> std::string { return d.self + " lands on the ground"; },
         .evaluate =
             [](EventContext& context, auto& object, auto&, auto& c) {
                 return filterPicked(context, object, c.negated, [](RuntimeInstance& inst, const PickContext&) { return inst.grav.landed; });
             }},
        {.id = "active.startedFalling",
         .name = "Starts falling",
         .help = "True once, the moment the object starts to fall, like at the top of a jump or walking off a ledge.",
         .column = "object",
         .appliesTo = sprites(),
         .menu = "Gravity",
         .triggered = true,
         .filters = true,
         .describe = [](auto&, auto& d) -> std::string { return d.self + " starts falling"; },
         .evaluate =
             [](EventContext& context, auto& object, auto&, auto& c) {
                 return filterPicked(context, object, c.negated, [](RuntimeInstance& inst, const PickContext&) { return inst.grav.startedFalling; });
             }},
        {.id = "active.hitCeiling",
         .name = "Bumps its head",
         .help = "True once, when the object bumps into something solid while going up.",
         .column = "object",
         .appliesTo = sprites(),
         .menu = "Gravity",
         .triggered = true,
         .filters = true,
         .describe = [](auto&, auto& d) -> std::string { return d.self + " bumps its head"; },
         .evaluate =
             [](EventContext& context, auto& object, auto&, auto& c) {
                 return filterPicked(context, object, c.negated, [](RuntimeInstance& inst, const PickContext&) { return inst.grav.hitCeiling; });
             }},
        {.id = "active.isFalling",
         .name = "Is falling",
         .help = "True while the object is falling. Handy for \"squash an enemy by landing on it\".",
         .column = "object",
         .appliesTo = sprites(),
         .menu = "Gravity",
         .mode = CatalogueMode::Simple,
         .filters = true,
         .describe = [](auto&, auto& d) -> std::string { return d.self + " is falling"; },
         .evaluate =
             [](EventContext& context, auto& object, auto&, auto& c) {
                 return filterPicked(context, object, c.negated, [&](RuntimeInstance& inst, const PickContext&) {
                     return isFalling(context.scene, inst);
                 });
             }},
        {.id = "active.isOnGround",
         .name = "Is standing on the ground",
         .help = "True while the object is standing on something solid.",
         .column = "object",
         .appliesTo = sprites(),
         .menu = "Gravity",
         .mode = CatalogueMode::Simple,
         .filters = true,
         .describe = [](auto&, auto& d) -> std::string { return d.self + " is standing on the ground"; },
         .evaluate =
             [](EventContext& context, auto& object, auto&, auto& c) {
                 return filterPicked(context, object, c.negated, [](RuntimeInstance& inst, const PickContext&) { return inst.grav.onGround; });
             }},

        // --- Nearness: positions (hot spots), not boxes -----------------------
        {.id = "active.isNear",
         .name = "Is near another object",
         .help = "True when two objects are closer than a number of pixels. Only the close ones are picked.",
         .column = "object",
         .appliesTo = sprites(),
         .menu = "Position",
         .mode = CatalogueMode::Simple,
         .filters = true,
         .params = paramList({{"other", spriteObject("Near")}, {"distance", number("Closer than (pixels)", 100)}}),
         .describe = [](auto& p, auto& d) -> std::string {
             return d.self + " is closer than " + exprText(p, "distance", d) + " pixels to " + objectText(p, "other", d);
         },
         .evaluate =
             [](EventContext& context, auto& object, auto& p, auto& c) {
                 const double distance = evalNumber(p, "distance", context);
                 return eachPair(context, object, p, c, [&](RuntimeInstance& a, RuntimeInstance& b) {
                     return std::hypot(a.x - b.x, a.y - b.y) < distance;
                 });
             }},
        {.id = "active.isAbove",
         .name = "Is above another object",
         .help = "True when the object is higher up the screen than the other one.",
         .column = "object",
         .appliesTo = sprites(),
         .menu = "Position",
         .filters = true,
         .params = paramList({{"other", spriteObject("Above")}}),
         .describe = [](auto& p, auto& d) -> std::string { return d.self + " is above " + objectText(p, "other", d); },
         .evaluate =
             [](EventContext& context, auto& object, auto& p, auto& c) {
                 return eachPair(context, object, p, c, [](RuntimeInstance& a, RuntimeInstance& b) { return a.y < b.y; });
             }},
        {.id = "active.isBelow",
         .name = "Is below another object",
         .help = "True when the object is lower down the screen than the other one.",
         .column = "object",
         .appliesTo = sprites(),
         .menu = "Position",
         .filters = true,
         .params = paramList({{"other", spriteObject("Below")}}),
         .describe = [](auto& p, auto& d) -> std::string { return d.self + " is below " + objectText(p, "other", d); },
         .evaluate =
             [](EventContext& context, auto& object, auto& p, auto& c) {
                 return eachPair(context, object, p, c, [](RuntimeInstance& a, RuntimeInstance& b) { return a.y > b.y; });
             }},

        // --- 3D ----------------------------------------------------------------
        {.id = "view3d.canSee",
         .name = "Can see another object (3D)",
         .help = "True when nothing solid is between the two objects. Only the ones that can see each other are picked.",
         .column = "object",
         .appliesTo = sprites(),
         .menu = "3D",
         .filters = true,
         .params = paramList({{"other", spriteObject("Can see")}}),
         .describe = [](auto& p, auto& d) -> std::string { return d.self + " can see " + objectText(p, "other", d); },
         .evaluate =
             [](EventContext& context, auto& object, auto& p, auto& c) {
                 return eachPair(context, object, p, c, [&](RuntimeInstance& a, RuntimeInstance& b) {
                     return canSee(context.scene, a, b);
                 });
             }},
        {.id = "view3d.isFacing",
         .name = "Is facing another object",
         .help = "True when the object is looking towards the other one.",
         .column = "object",
         .appliesTo = sprites(),
         .menu = "3D",
         .filters = true,
         .params = paramList({{"other", spriteObject("Facing")}, {"degrees", number("Within (degrees either side)", 30)}}),
         .describe = [](auto& p, auto& d) -> std::string { return d.self + " is facing " + objectText(p, "other", d); },
         .evaluate =
             [](EventContext& context, auto& object, auto& p, auto& c) {
                 const double degrees = evalNumber(p, "degrees", context);
                 return eachPair(context, object, p, c, [&](RuntimeInstance& a, RuntimeInstance& b) {
                     return isFacing(a, b, degrees);
                 });
             }},

        // --- Pick or count -----------------------------------------------------
        // Negated or not, it picks one at random.
        {.id = "active.pickRandom",
         .name = "Pick one of them at random",
         .help = "Chooses just one of these objects, at random. The actions only happen to that one, like \"a random "
                 "alien shoots\".",
         .column = "object",
         .appliesTo = sprites(),
         .menu = "Pick or count",
         .mode = CatalogueMode::Simple,
         .filters = true,
         .describe = [](auto&, auto& d) -> std::string { return "Pick one " + d.self + " at random"; },
         .evaluate =
             [](EventContext& context, auto& object, auto&, auto&) {
                 if (!object) return false;
                 Selection& selection = selectionOf(context);
                 const PickedList picked = selection.get(*object);
                 if (picked.empty()) return false;
                 RuntimeInstance* chosen = picked[static_cast<std::size_t>(context.rng.integer(static_cast<double>(picked.size())))];
                 selection.select(*object, PickedList(&chosen, 1));
                 return true;
             }},
        {.id = "active.noneLeft",
         .name = "There are none of these left",
         .help = "True when every copy of this object has gone, like when all the coins are collected.",
         .column = "object",
         .menu = "Pick or count",
         .mode = CatalogueMode::Simple,
         .describe = [](auto&, auto& d) -> std::string { return "There are no " + d.self + " objects left"; },
         .evaluate =
             [](EventContext& context, auto& object, auto&, auto&) {
                 return object && countOf(context, object) == 0;
             }},
        {.id = "active.countIs",
         .name = "Compare the number of these objects",
         .help = "Counts how many copies of this object there are. \"= 0\" means they're all gone.",
         .column = "object",
         .menu = "Pick or count",
         .params = paramList({{"op", compare()}, {"n", number("Number", 0)}}),
         .describe = [](auto& p, auto& d) -> std::string {
             return "Number of " + d.self + " objects " + opWords(p, "op") + " " + exprText(p, "n", d);
         },
         .evaluate =
             [](EventContext& context, auto& object, auto& p, auto&) {
                 if (!object) return false;
                 return compareNumbers(countOf(context, object), comparisonOf(p, "op"), evalNumber(p, "n", context));
             }},
    };
    return family;
}

}  // namespace marzipod
