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
#include "events/catalogue/object_rows.hpp"

namespace marzipod {

using namespace catalogue;

namespace {

// Keeps the pairs of the row's object and `other` that pass; false when either is missing.
template <typename Test>
bool eachPair(EventContext& context, const ObjectId& object, const Params& params, const Condition& condition,
              Test&& test) {
    // Both sides of the pair come from the row: the row's own object and the one picked in its
    // "other" parameter. A missing side makes the row false even when it is negated, because this
    // early return never reaches the `negated` handed to filterPairs.
    const ObjectId other = objectRefOf(params, "other");
    if (!object || !other) return false;
    // The test is forwarded unchanged, and the row's `negated` goes along with it, so filterPairs
    // both keeps the passing pairs and applies the negation. This helper is used by nearness,
    // above, below, sight and facing.
    return selectionOf(context).filterPairs(*object, *other, std::forward<Test>(test), condition.negated);
}

// Same shape as eachPair, but the test is chosen by a PairQuestion instead of a lambda. "Collides
// with" asks NewCollision and "Is overlapping" asks Touching, so the two rows differ only in that
// argument.
bool touchingPairs(EventContext& context, const ObjectId& object, const Params& params, const Condition& condition,
                   PairQuestion question) {
    // As in eachPair, the "other" parameter names the second object.
    const ObjectId other = objectRefOf(params, "other");
    // A missing object on either side returns false before `negated` is looked at, so the negated
    // row is false too.
    if (!object || !other) return false;
    // The actual pairing and picking of touching copies happens in filterTouchingPairs, which also
    // receives the negation flag.
    return filterTouchingPairs(context, *object, *other, condition.negated, question);
}

// A copy's box as the scene sees it. The play-area checks and the background-overlap check use
// this box, while nearness and above/below use the copy's x and y.
Rect box(EventContext& context, const RuntimeInstance& inst) { return context.scene.bounds(inst); }

// "Compare X position", "Compare Y position", "Compare speed": one number of
// each copy against the row's value.
template <double RuntimeInstance::*field>
bool compareField(EventContext& context, const ObjectId& object, const Params& params, const Condition& condition) {
    // The operator is read once per row, outside the per-copy test. The pointer-to-member template
    // argument picks the field, so compareField<&RuntimeInstance::x> reads inst.x and
    // compareField<&RuntimeInstance::speed> reads inst.speed.
    const Comparison op = comparisonOf(params, "op");
    // filterPicked runs the lambda over the object's picked copies and is given `negated`, so this
    // helper never flips the result itself.
    return filterPicked(context, object, condition.negated, [&](RuntimeInstance& inst, const PickContext& pick) {
        // The value is evaluated inside the lambda with that copy's PickContext, so it is worked
        // out again for each copy. Example: op "greater than", value 100, a copy at x 120 passes
        // and one at x 80 fails.
        return compareNumbers(inst.*field, op, evalNumber(params, "value", context, pick));
    });
}

// Falling means off the ground and moving along the current gravity direction, whichever sign that
// has.
bool isFalling(const Scene& scene, const RuntimeInstance& inst) {
    // gravitySign reduces the scene's gravity to a sign. When it is 0 the product below is 0, so
    // with no gravity nothing is ever falling.
    const int g = gravitySign(scene);
    // Multiplying by the sign makes one test cover both directions. With g = 1 and vy = 3, 3 × 1 >
    // 0 is falling. With g = -1 and vy = -3, -3 × -1 > 0 is also falling. With g = 1 and vy = -3
    // the copy is rising. A copy with onGround set is never falling.
    return !inst.grav.onGround && g != 0 && inst.grav.vy * g > 0;
}

// The number of live copies of the row's object (a group counts its members).
double countOf(EventContext& context, const ObjectId& object) {
    // A missing object counts as 0 here. "None left" and "Compare the number" check `object`
    // before calling, so a row with no object is false rather than "zero copies".
    return object ? static_cast<double>(context.scene.byType(*object)->size()) : 0;
}

// Builds the sentence shown for "Is facing a direction" from the ticked directions in "dir".
std::string facingText(const Params& p, const DescribeContext& d) {
    // The ticked list decides the wording: a single direction is named, and anything else is given
    // only as a count.
    const std::vector<Direction> ticked = tickedDirections(p, "dir");
    // With exactly one tick the direction's own name is used, such as "is facing" followed by
    // directionName of it.
    if (ticked.size() == 1) return d.self + " is facing " + directionName(ticked.front());
    // Two or more ticks give "one of N directions". With no tick at all the text reads "one of 0
    // directions".
    return d.self + " is facing one of " + std::to_string(ticked.size()) + " directions";
}

}  // namespace

// Builds every sprite and object condition of this family as one CatalogueFamily. Each entry pairs
// its menu data with a describe lambda for the event sheet's wording and an evaluate function that
// does the picking.
CatalogueFamily spriteConditionFamily() {
    // The family is filled in place and returned by value at the end.
    CatalogueFamily family;
    // The list position is not sorted by `order`. "Compare the number" sits last with order 360,
    // between "Is visible" (350) and "Lands on the ground" (400).
    family.conditions = {
        // --- Collisions ------------------------------------------------------
        spriteCondition(
            {.id = "active.collidesWith",
             .order = 170,
             .name = "Collides with another object",
             .help = "True the moment two objects first touch. Only the copies that touched are picked, so \"Destroy\" "
                     "removes just those.",
             .menu = "Collisions",
             .mode = CatalogueMode::Simple,
             .triggered = true,
             .params = paramList({{"other", spriteObject("Collides with")}}),
             .describe = [](auto& p, auto& d) -> std::string {
                 // Reads, for example, "<self> collides with <other>", using the other object's
                 // display text.
                 return d.self + " collides with " + objectText(p, "other", d);
             },
             .evaluate =
                 [](EventContext& context, auto& object, auto& p, auto& c) {
                     // NewCollision limits the pairs to the moment of first touch, which matches
                     // `.triggered = true`. "Is overlapping" below asks Touching instead and keeps
                     // holding for as long as the pair touches.
                     return touchingPairs(context, object, p, c, PairQuestion::NewCollision);
                 }}),
        spriteCondition({.id = "active.overlapsObject",
                         .order = 180,
                         .name = "Is overlapping another object",
                         .help = "True all the time two objects are touching, not just the first moment.",
                         .menu = "Collisions",
                         .params = paramList({{"other", spriteObject("Overlapping")}}),
                         .describe = [](auto& p, auto& d) -> std::string {
                             // Same wording pattern as "collides with", with "is overlapping" in
                             // place of the verb.
                             return d.self + " is overlapping " + objectText(p, "other", d);
                         },
                         .evaluate =
                             [](EventContext& context, auto& object, auto& p, auto& c) {
                                 // Touching is asked on every evaluation, so this row stays true
                                 // for each tick the pair is in contact.
                                 return touchingPairs(context, object, p, c, PairQuestion::Touching);
                             }}),
        // The mark is per object, not per area: sliding from one block onto
        // the next is not a new collision.
        spriteCondition(
            {.id = "active.collidesWithBackdrop",
             .order = 190,
             .name = "Collides with a background",
             .help = "True the moment the object touches a solid background, like a wall or the ground.",
             .menu = "Collisions",
             .mode = CatalogueMode::Simple,
             .triggered = true,
             .describe = [](auto&, auto& d) -> std::string { return d.self + " collides with a background"; },
             .evaluate = filterPickedBy<[](EventContext& context, RuntimeInstance& inst, auto&, auto&) {
                 // The contact normal is worked out first, whether or not there is a tracker. An
                 // empty optional means the copy is not touching any background.
                 const std::optional<CollisionNormal> normal = backgroundNormal(context.scene, inst);
                 // Without a collision tracker in the context, there is nothing to remember
                 // earlier contact. The row then falls back to "touching now", which is true on
                 // every tick of contact rather than only the first.
                 if (!context.collisions) return normal.has_value();
                 // With a tracker, the copy and its current normal (possibly empty) are handed
                 // over, and the tracker alone decides whether this counts as a new contact for
                 // that copy.
                 return context.collisions->newBackdropCollision(inst, normal);
             }>}),
        spriteCondition(
            {.id = "active.overlapsBackdrop",
             .order = 200,
             .name = "Is overlapping a background",
             .help = "True all the time the object is touching a solid background.",
             .menu = "Collisions",
             .describe = [](auto&, auto& d) -> std::string { return d.self + " is overlapping a background"; },
             .evaluate = filterPickedBy<[](EventContext& context, RuntimeInstance& inst, auto&, auto&) {
                 // The copy's box is tested against every obstacle kind. No tracker is involved,
                 // so this holds on each tick of contact.
                 return context.scene.obstacles.hits(box(context, inst), allObstacleKinds);
             }>}),

        // --- Position --------------------------------------------------------
        // Only the tick the box starts to stick out counts; every crossed
        // edge turns the normal, chosen or not.
        spriteCondition(
            {.id = "active.leavesPlayArea",
             .order = 210,
             .name = "Leaves the play area",
             .help = "True the moment the object starts to go off the edge of the level. Pick which edges count.",
             .menu = "Position",
             .mode = CatalogueMode::Simple,
             .triggered = true,
             .params = paramList({{"edges", playArea()}}),
             .describe = [](auto& p, auto& d) -> std::string {
                 // edgesText turns the chosen edges into words for the sheet, after "leaves the
                 // play area at".
                 return d.self + " leaves the play area at " + edgesText(p, "edges");
             },
             .evaluate =
                 [](EventContext& context, auto& object, auto& p, auto& c) {
                     // The chosen edges and the world size are read once per row, not per copy.
                     const PlayAreaEdges edges = playAreaOf(p, "edges");
                     // W and H are the world's width and height, the bounds that leaveFlags
                     // measures against.
                     const double W = context.scene.worldWidth(), H = context.scene.worldHeight();
                     // The negation goes to filterPicked, and the lambda only answers whether this
                     // copy crossed one of the chosen edges.
                     return filterPicked(context, object, c.negated, [&](RuntimeInstance& inst, const PickContext&) {
                         // Both the current box and the box from before are needed, because
                         // leaving is a change between the two, not a state.
                         const auto [now, before] = context.scene.boundsNowAndBefore(inst);
                         // leaveFlags compares the two boxes against W and H and gives the set of
                         // edges that were crossed.
                         const EdgeFlags crossed = leaveFlags(now, before, W, H);
                         // A crossing on an edge the row did not choose makes this copy fail, and
                         // it leaves lastCollision untouched.
                         if (!flagsMatch(crossed, edges)) return false;
                         // The normal is built from every crossed edge, not only the chosen ones.
                         // A copy leaving at a corner gets a normal from both edges even if only
                         // one was ticked.
                         inst.lastCollision = edgeNormal(crossed);
                         // Passing copies keep the normal just written, so later actions in the
                         // row can read it from lastCollision.
                         return true;
                     });
                 }}),
        spriteCondition({.id = "active.isOutsidePlayArea",
                         .order = 220,
                         .name = "Is completely outside the play area",
                         .help = "True while the object is completely off the level.",
                         .menu = "Position",
                         .describe = [](auto&, auto& d) -> std::string { return d.self + " is outside the play area"; },
                         .evaluate = filterPickedBy<[](EventContext& context, RuntimeInstance& inst, auto&, auto&) {
                             // Uses the same box and world size as "Leaves the play area", but as
                             // a state that holds while it lasts.
                             return completelyOutside(box(context, inst), context.scene.worldWidth(),
                                                      context.scene.worldHeight());
                         }>}),
        spriteCondition({.id = "active.isInsidePlayArea",
                         .order = 230,
                         .name = "Is completely inside the play area",
                         .help = "True while the object is completely inside the level.",
                         .menu = "Position",
                         .describe = [](auto&, auto& d) -> std::string { return d.self + " is inside the play area"; },
                         .evaluate = filterPickedBy<[](EventContext& context, RuntimeInstance& inst, auto&, auto&) {
                             // Inside is taken as "no outside flag is set", not as the opposite of
                             // completelyOutside. The inside and outside rows are therefore two
                             // separate tests, not negations of each other.
                             return !anyFlag(outsideFlags(box(context, inst), context.scene.worldWidth(),
                                                          context.scene.worldHeight()));
                         }>}),
        spriteCondition({.id = "active.compareX",
                         .order = 240,
                         .name = "Compare X position",
                         .help = "Checks how far across the object is. 0 is the left edge of the level.",
                         .appliesTo = spritesAndDisplays(),
                         .menu = "Position",
                         .params = paramList({{"op", compare()}, {"value", number("X", 0)}}),
                         .describe = [](auto& p, auto& d) -> std::string {
                             // Joins the field name, the operator words and the value expression's
                             // text. The X and Y rows differ only in the leading word.
                             return "X position of " + d.self + " " + opWords(p, "op") + " " + exprText(p, "value", d);
                         },
                         .evaluate = compareField<&RuntimeInstance::x>}),
        spriteCondition({.id = "active.compareY",
                         .order = 250,
                         .name = "Compare Y position",
                         .help = "Checks how far down the object is. 0 is the top edge of the level.",
                         .appliesTo = spritesAndDisplays(),
                         .menu = "Position",
                         .params = paramList({{"op", compare()}, {"value", number("Y", 0)}}),
                         .describe = [](auto& p, auto& d) -> std::string {
                             // Same pattern as the X row, with "Y position of" as the lead-in.
                             return "Y position of " + d.self + " " + opWords(p, "op") + " " + exprText(p, "value", d);
                         },
                         .evaluate = compareField<&RuntimeInstance::y>}),

        // --- Movement --------------------------------------------------------
        spriteCondition({.id = "active.compareSpeed",
                         .order = 260,
                         .name = "Compare speed",
                         .help = "Checks how fast the object is going (0 to 100).",
                         .menu = "Movement",
                         .params = paramList({{"op", compare()}, {"value", number("Speed", 0)}}),
                         .describe = [](auto& p, auto& d) -> std::string {
                             // Same pattern again, with "Speed of" as the lead-in. The comparison
                             // reads inst.speed through compareField.
                             return "Speed of " + d.self + " " + opWords(p, "op") + " " + exprText(p, "value", d);
                         },
                         .evaluate = compareField<&RuntimeInstance::speed>}),
        spriteCondition(
            {.id = "active.isStopped",
             .order = 270,
             .name = "Is stopped",
             .help = "True while the object isn't moving.",
             .menu = "Movement",
             .describe = [](auto&, auto& d) -> std::string { return d.self + " is stopped"; },
             .evaluate =
                 filterPickedBy<[](EventContext&, RuntimeInstance& inst, auto&, auto&) { return !isMoving(inst); }>}),
        spriteCondition(
            {.id = "active.isMoving",
             .order = 280,
             .name = "Is moving",
             .help = "True while the object is moving.",
             .menu = "Movement",
             .describe = [](auto&, auto& d) -> std::string { return d.self + " is moving"; },
             .evaluate =
                 filterPickedBy<[](EventContext&, RuntimeInstance& inst, auto&, auto&) { return isMoving(inst); }>}),
        spriteCondition({.id = "active.directionIs",
                         .order = 290,
                         .name = "Is facing a direction",
                         .help = "True when the object faces one of the directions you tick.",
                         .menu = "Movement",
                         .params = paramList({{"dir", directions()}}),
                         .describe = [](auto& p, auto& d) -> std::string { return facingText(p, d); },
                         .evaluate =
                             [](EventContext& context, auto& object, auto& p, auto& c) {
                                 // paramAs gives a pointer to the direction parameter, which may
                                 // be null.
                                 const auto* ticked = paramAs<DirectionParam>(p, "dir");
                                 // The per-copy test below needs a direction mask from the
                                 // parameter.
                                 return filterPicked(
                                     context, object, c.negated, [&](RuntimeInstance& inst, const PickContext&) {
                                         // A null parameter makes every copy fail the test before
                                         // negation is applied. Otherwise the copy's direction is
                                         // normalised first and then looked up in the ticked mask.
                                         return ticked && maskHas(static_cast<DirectionMask>(ticked->mask),
                                                                  normaliseDirection(inst.dir));
                                     });
                             }}),

        // --- Animation and values --------------------------------------------
        spriteCondition({.id = "active.animationFinished",
                         .order = 300,
                         .name = "Animation has finished",
                         .help = "True once, when an animation that doesn't loop reaches its last picture.",
                         .menu = "Animation",
                         .triggered = true,
                         .params = paramList({{"animation", animation()}}),
                         .describe = [](auto& p, auto& d) -> std::string {
                             // The animation's text is wrapped in quotes inside the sentence.
                             return d.self + "'s \"" + animationText(p, "animation") + "\" animation has finished";
                         },
                         .evaluate =
                             [](EventContext& context, auto& object, auto& p, auto& c) {
                                 // The animation name is read once per row. An empty optional
                                 // makes every copy fail.
                                 const std::optional<std::string> name = animationOf(p, "animation");
                                 // As with the other conditions, filterPicked applies the
                                 // negation.
                                 return filterPicked(
                                     context, object, c.negated, [&](RuntimeInstance& inst, const PickContext&) {
                                         // A copy passes only if it has an animation, that
                                         // animation is marked finished, and its sequence is the
                                         // named one. A finished run of a different sequence does
                                         // not count.
                                         return name && inst.anim && inst.anim->finished && inst.anim->seq == *name;
                                     });
                             }}),
        spriteCondition({.id = "active.isPlayingAnimation",
                         .order = 310,
                         .name = "Is playing an animation",
                         .help = "True while the object is playing that animation.",
                         .menu = "Animation",
                         .params = paramList({{"animation", animation()}}),
                         .describe = [](auto& p, auto& d) -> std::string {
                             // The same quoted-name wording as "has finished", with "is playing"
                             // in front.
                             return d.self + " is playing \"" + animationText(p, "animation") + "\"";
                         },
                         .evaluate =
                             [](EventContext& context, auto& object, auto& p, auto& c) {
                                 // Read once per row. With no name, no copy matches.
                                 const std::optional<std::string> name = animationOf(p, "animation");
                                 // This test runs on each picked copy.
                                 return filterPicked(context, object, c.negated,
                                                     [&](RuntimeInstance& inst, const PickContext&) {
                                                         // Only the sequence name is compared, and `finished`
                                                         // is not checked. A non-looping animation that has
                                                         // reached its end still counts as playing while its
                                                         // sequence stays the same.
                                                         return name && inst.anim && inst.anim->seq == *name;
                                                     });
                             }}),
        spriteCondition({.id = "active.compareAltValue",
                         .order = 320,
                         .name = "Compare a value",
                         .help = "Checks one of the object's own numbers (values A to J). Every copy has its own.",
                         .menu = "Values",
                         .mode = CatalogueMode::Expert,
                         .params = paramList({{"alt", altValue()}, {"op", compare()}, {"value", number("Value", 0)}}),
                         .describe = [](auto& p, auto& d) -> std::string {
                             // The letter of the value is put between "Value" and "of <self>",
                             // followed by the comparison words and the value text.
                             return "Value " + letterText(p, "alt") + " of " + d.self + " " + opWords(p, "op") + " " +
                                    exprText(p, "value", d);
                         },
                         .evaluate =
                             [](EventContext& context, auto& object, auto& p, auto& c) {
                                 // The chosen letter becomes an index into the copy's `alt` array,
                                 // read once for the whole row.
                                 const std::size_t index = altIndexOf(p, "alt");
                                 // The operator is also fixed for the row.
                                 const Comparison op = comparisonOf(p, "op");
                                 // Each copy is compared against its own `alt` entry.
                                 return filterPicked(context, object, c.negated,
                                                     [&](RuntimeInstance& inst, const PickContext& pick) {
                                                         // The right-hand value is evaluated per copy with
                                                         // that copy's PickContext, as in compareField.
                                                         return compareNumbers(inst.alt[index], op,
                                                                               evalNumber(p, "value", context, pick));
                                                     });
                             }}),
        spriteCondition({.id = "active.flagIsOn",
                         .order = 330,
                         .name = "Switch is on",
                         .help = "True for copies whose switch is on. Every copy has its own switches, 0 to 7.",
                         .menu = "Values",
                         .mode = CatalogueMode::Expert,
                         .params = paramList({{"flag", flag()}}),
                         .describe = [](auto& p, auto& d) -> std::string {
                             // The switch number is put between "Switch" and "of <self> is on".
                             return "Switch " + flagText(p, "flag") + " of " + d.self + " is on";
                         },
                         .evaluate =
                             [](EventContext& context, auto& object, auto& p, auto& c) {
                                 // The switch index becomes a one-bit mask. For switch 3 that is 1
                                 // << 3 = 8 (binary 1000).
                                 const std::uint32_t bit = 1u << flagIndexOf(p, "flag");
                                 // Each picked copy is tested against this mask, and negation is
                                 // left to filterPicked.
                                 return filterPicked(context, object, c.negated,
                                                     [&](RuntimeInstance& inst, const PickContext&) {
                                                         // Example: flags 0b1010 & 8 = 8, not 0, so switch 3
                                                         // is on. For switch 2 the mask is 4, and 0b1010 & 4
                                                         // = 0, so it is off.
                                                         return (inst.flags & bit) != 0;
                                                     });
                             }}),
        spriteCondition({.id = "active.flagIsOff",
                         .order = 340,
                         .name = "Switch is off",
                         .help = "True for copies whose switch is off.",
                         .menu = "Values",
                         .mode = CatalogueMode::Expert,
                         .params = paramList({{"flag", flag()}}),
                         .describe = [](auto& p, auto& d) -> std::string {
                             // Same wording as "Switch is on", ending in "is off".
                             return "Switch " + flagText(p, "flag") + " of " + d.self + " is off";
                         },
                         .evaluate =
                             [](EventContext& context, auto& object, auto& p, auto& c) {
                                 // Built the same way as for "Switch is on". This row gives the
                                 // same result as negating that one.
                                 const std::uint32_t bit = 1u << flagIndexOf(p, "flag");
                                 // Each picked copy is tested against the mask, and negation is
                                 // left to filterPicked.
                                 return filterPicked(context, object, c.negated,
                                                     [&](RuntimeInstance& inst, const PickContext&) {
                                                         // Example: flags 0b1010 with switch 2 (mask 4) gives
                                                         // 0, so the copy passes.
                                                         return (inst.flags & bit) == 0;
                                                     });
                             }}),
        objectCondition(
            {.id = "active.isVisible",
             .order = 350,
             .name = "Is visible",
             .help = "True while the object can be seen (not hidden).",
             .menu = "Visibility",
             .filters = true,
             .describe = [](auto&, auto& d) -> std::string { return d.self + " is visible"; },
             .evaluate =
                 filterPickedBy<[](EventContext&, RuntimeInstance& inst, auto&, auto&) { return inst.visible; }>}),

        // --- Gravity: the three moments are true only on the tick they happen
        spriteCondition(
            {.id = "active.landed",
             .order = 400,
             .name = "Lands on the ground",
             .help = "True once, the moment a falling object lands on something solid.",
             .menu = "Gravity",
             .mode = CatalogueMode::Simple,
             .triggered = true,
             .describe = [](auto&, auto& d) -> std::string { return d.self + " lands on the ground"; },
             .evaluate =
                 filterPickedBy<[](EventContext&, RuntimeInstance& inst, auto&, auto&) { return inst.grav.landed; }>}),
        spriteCondition(
            {.id = "active.startedFalling",
             .order = 410,
             .name = "Starts falling",
             .help =
                 "True once, the moment the object starts to fall, like at the top of a jump or walking off a ledge.",
             .menu = "Gravity",
             .triggered = true,
             .describe = [](auto&, auto& d) -> std::string { return d.self + " starts falling"; },
             .evaluate = filterPickedBy<[](EventContext&, RuntimeInstance& inst, auto&, auto&) {
                 // The flag is read as it stands on the copy, and nothing in this row clears it.
                 // Being true only on one tick depends on whoever sets inst.grav.
                 return inst.grav.startedFalling;
             }>}),
        spriteCondition({.id = "active.hitCeiling",
                         .order = 420,
                         .name = "Bumps its head",
                         .help = "True once, when the object bumps into something solid while going up.",
                         .menu = "Gravity",
                         .triggered = true,
                         .describe = [](auto&, auto& d) -> std::string { return d.self + " bumps its head"; },
                         .evaluate = filterPickedBy<[](EventContext&, RuntimeInstance& inst, auto&, auto&) {
                             // Read-only as well. The row passes for as long as the copy's
                             // hitCeiling flag stays set.
                             return inst.grav.hitCeiling;
                         }>}),
        spriteCondition({.id = "active.isFalling",
                         .order = 430,
                         .name = "Is falling",
                         .help = "True while the object is falling. Handy for \"squash an enemy by landing on it\".",
                         .menu = "Gravity",
                         .mode = CatalogueMode::Simple,
                         .describe = [](auto&, auto& d) -> std::string { return d.self + " is falling"; },
                         .evaluate = filterPickedBy<[](EventContext& context, RuntimeInstance& inst, auto&, auto&) {
                             // Delegates to the helper above, so no gravity (sign 0) or standing
                             // on the ground both give false.
                             return isFalling(context.scene, inst);
                         }>}),
        spriteCondition(
            {.id = "active.isOnGround",
             .order = 440,
             .name = "Is standing on the ground",
             .help = "True while the object is standing on something solid.",
             .menu = "Gravity",
             .mode = CatalogueMode::Simple,
             .describe = [](auto&, auto& d) -> std::string { return d.self + " is standing on the ground"; },
             .evaluate = filterPickedBy<[](EventContext&, RuntimeInstance& inst, auto&, auto&) {
                 // The same onGround flag that isFalling checks, used here on its own.
                 return inst.grav.onGround;
             }>}),

        // --- Nearness: positions (hot spots), not boxes -----------------------
        spriteCondition(
            {.id = "active.isNear",
             .order = 510,
             .name = "Is near another object",
             .help = "True when two objects are closer than a number of pixels. Only the close ones are picked.",
             .menu = "Position",
             .mode = CatalogueMode::Simple,
             .params = paramList({{"other", spriteObject("Near")}, {"distance", number("Closer than (pixels)", 100)}}),
             .describe = [](auto& p, auto& d) -> std::string {
                 // The distance is shown as its expression text, not as an evaluated number.
                 return d.self + " is closer than " + exprText(p, "distance", d) + " pixels to " +
                        objectText(p, "other", d);
             },
             .evaluate =
                 [](EventContext& context, auto& object, auto& p, auto& c) {
                     // Evaluated once, without any pick context, so every pair is measured against
                     // the same number.
                     const double distance = evalNumber(p, "distance", context);
                     // eachPair pairs up the copies and keeps the pairs where the test holds.
                     return eachPair(context, object, p, c, [&](RuntimeInstance& a, RuntimeInstance& b) {
                         // The comparison is strict. For a copy at (0, 0) and another at (30, 40),
                         // hypot gives 50: a distance of 100 passes, but a distance of 50 does
                         // not.
                         return std::hypot(a.x - b.x, a.y - b.y) < distance;
                     });
                 }}),
        spriteCondition({.id = "active.isAbove",
                         .order = 520,
                         .name = "Is above another object",
                         .help = "True when the object is higher up the screen than the other one.",
                         .menu = "Position",
                         .params = paramList({{"other", spriteObject("Above")}}),
                         .describe = [](auto& p, auto& d) -> std::string {
                             // The other object's display text follows "is above".
                             return d.self + " is above " + objectText(p, "other", d);
                         },
                         .evaluate =
                             [](EventContext& context, auto& object, auto& p, auto& c) {
                                 // y grows downward (0 is the top), so the smaller y is higher.
                                 // Example: a.y 50 and b.y 80 means a is above. With equal y, a
                                 // copy is neither above nor below.
                                 return eachPair(context, object, p, c,
                                                 [](RuntimeInstance& a, RuntimeInstance& b) { return a.y < b.y; });
                             }}),
        spriteCondition({.id = "active.isBelow",
                         .order = 530,
                         .name = "Is below another object",
                         .help = "True when the object is lower down the screen than the other one.",
                         .menu = "Position",
                         .params = paramList({{"other", spriteObject("Below")}}),
                         .describe = [](auto& p, auto& d) -> std::string {
                             // Mirrors "is above", with "is below" as the verb.
                             return d.self + " is below " + objectText(p, "other", d);
                         },
                         .evaluate =
                             [](EventContext& context, auto& object, auto& p, auto& c) {
                                 // The reverse of the above test. Equal y fails here too.
                                 return eachPair(context, object, p, c,
                                                 [](RuntimeInstance& a, RuntimeInstance& b) { return a.y > b.y; });
                             }}),

        // --- 3D ----------------------------------------------------------------
        spriteCondition({.id = "view3d.canSee",
                         .order = 540,
                         .name = "Can see another object (3D)",
                         .help = "True when nothing solid is between the two objects. Only the ones that can see each "
                                 "other are picked.",
                         .menu = "3D",
                         .params = paramList({{"other", spriteObject("Can see")}}),
                         .describe = [](auto& p, auto& d) -> std::string {
                             // The other object's display text follows "can see".
                             return d.self + " can see " + objectText(p, "other", d);
                         },
                         .evaluate =
                             [](EventContext& context, auto& object, auto& p, auto& c) {
                                 // The scene is captured by reference, because canSee needs it to
                                 // look for anything solid in between.
                                 return eachPair(context, object, p, c, [&](RuntimeInstance& a, RuntimeInstance& b) {
                                     // Each pair is tested on its own, so one copy can be kept for
                                     // one partner and dropped for another.
                                     return canSee(context.scene, a, b);
                                 });
                             }}),
        spriteCondition({.id = "view3d.isFacing",
                         .order = 550,
                         .name = "Is facing another object",
                         .help = "True when the object is looking towards the other one.",
                         .menu = "3D",
                         .params = paramList({{"other", spriteObject("Facing")},
                                              {"degrees", number("Within (degrees either side)", 30)}}),
                         .describe = [](auto& p, auto& d) -> std::string {
                             // The sentence does not include the "degrees" value, only the two
                             // objects.
                             return d.self + " is facing " + objectText(p, "other", d);
                         },
                         .evaluate =
                             [](EventContext& context, auto& object, auto& p, auto& c) {
                                 // The allowed angle, in degrees either side, is evaluated once
                                 // for all pairs. Its default is 30.
                                 const double degrees = evalNumber(p, "degrees", context);
                                 // eachPair applies the row's negation to the pair result.
                                 return eachPair(context, object, p, c, [&](RuntimeInstance& a, RuntimeInstance& b) {
                                     // isFacing is given copy `a`, copy `b` and the allowed angle.
                                     // Which direction of `a` is used is decided inside isFacing.
                                     return isFacing(a, b, degrees);
                                 });
                             }}),

        // --- Pick or count -----------------------------------------------------
        // Negated or not, it picks one at random.
        spriteCondition(
            {.id = "active.pickRandom",
             .order = 650,
             .name = "Pick one of them at random",
             .help =
                 "Chooses just one of these objects, at random. The actions only happen to that one, like \"a random "
                 "alien shoots\".",
             .menu = "Pick or count",
             .mode = CatalogueMode::Simple,
             .describe = [](auto&, auto& d) -> std::string { return "Pick one " + d.self + " at random"; },
             .evaluate =
                 [](EventContext& context, auto& object, auto&, auto&) {
                     // A row with no object cannot pick anything.
                     if (!object) return false;
                     // The selection is changed directly here, not through filterPicked.
                     Selection& selection = selectionOf(context);
                     // The copies currently picked for this object, which earlier conditions may
                     // already have narrowed.
                     const PickedList picked = selection.get(*object);
                     // With nothing picked there is nothing to choose from, so the row is false
                     // and the selection is left as it was.
                     if (picked.empty()) return false;
                     // The count is passed to rng.integer as a double, and the result is cast back
                     // to an index into `picked`.
                     RuntimeInstance* chosen =
                         picked[static_cast<std::size_t>(context.rng.integer(static_cast<double>(picked.size())))];
                     // The object's picked list is replaced by one made from the address of
                     // `chosen` and a length of 1.
                     selection.select(*object, PickedList(&chosen, 1));
                     // The row is true whenever a copy was chosen, because the condition's
                     // `negated` is never read.
                     return true;
                 }}),
        objectCondition(
            {.id = "active.noneLeft",
             .order = 660,
             .name = "There are none of these left",
             .help = "True when every copy of this object has gone, like when all the coins are collected.",
             .menu = "Pick or count",
             .mode = CatalogueMode::Simple,
             .describe = [](auto&, auto& d) -> std::string { return "There are no " + d.self + " objects left"; },
             .evaluate = [](EventContext& context, auto& object, auto&,
                            auto&) { return object && countOf(context, object) == 0; }}),
        objectCondition({.id = "active.countIs",
                         .order = 360,
                         .name = "Compare the number of these objects",
                         .help = "Counts how many copies of this object there are. \"= 0\" means they're all gone.",
                         .menu = "Pick or count",
                         .mode = CatalogueMode::Simple,
                         .params = paramList({{"op", compare()}, {"n", number("Number", 0)}}),
                         .describe = [](auto& p, auto& d) -> std::string {
                             // The count expression is shown as text, after "Number of <self>
                             // objects" and the operator words.
                             return "Number of " + d.self + " objects " + opWords(p, "op") + " " + exprText(p, "n", d);
                         },
                         .evaluate =
                             [](EventContext& context, auto& object, auto& p, auto&) {
                                 // A missing object is false, not "0 copies".
                                 if (!object) return false;
                                 // The live count, including group members, is compared with "n".
                                 // "n" is evaluated once, since the count is one number for the
                                 // whole row and does not narrow the picked copies.
                                 return compareNumbers(countOf(context, object), comparisonOf(p, "op"),
                                                       evalNumber(p, "n", context));
                             }}),
    };
    // Returned with `conditions` filled. No other field of the family is set here.
    return family;
}

}  // namespace marzipod
