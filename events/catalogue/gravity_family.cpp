// The "gravity." rows: the running level's gravity (strength 0..100 and the
// way it pulls), back to the level's own at every level start.

#include "events/catalogue/catalogue_rows.hpp"
#include "events/catalogue/families.hpp"

namespace marzipod {

using namespace catalogue;

namespace {

// Each option pairs the stored word with its menu label, and the same list serves both the
// condition and the action.
const std::vector<ParamOption> directions = {{"down", "Down"}, {"up", "Up"}, {"off", "Off (floating)"}};

// The chosen way; anything else counts as down.
GravityDirection directionOf(const Params& params) {
    // A missing choice falls back to "down", and a word fromWord can't read falls back to Down
    // too, so the sentence and the check always agree.
    return fromWord<GravityDirection>(choiceOf(params, "direction", "down")).value_or(GravityDirection::Down);
}

}  // namespace

CatalogueFamily gravityFamily() {
    CatalogueFamily family;
    // Both conditions only read the running scene's gravity and change nothing.
    family.conditions = {
        {.id = "gravity.compareStrength",
         .order = 380,
         .name = "Compare gravity strength",
         .help = "Checks how strong the level's gravity is (0 to 100).",
         .column = "gravity",
         .params = paramList({{"op", compare()}, {"n", number("Strength (0 to 100)", 50)}}),
         .describe = [](auto& p, auto& d) -> std::string {
             return "Gravity strength " + opWords(p, "op") + " " + exprText(p, "n", d);
         },
         .evaluate =
             [](EventContext& context, auto&, auto& p, auto&) {
                 // This reads the running scene's strength, which is the value the actions below
                 // change.
                 return compareNumbers(context.scene.gravity.strength, comparisonOf(p, "op"), evalNumber(p, "n", context));
             }},
        {.id = "gravity.directionIs",
         .order = 390,
         .name = "Gravity is pulling…",
         .help = "Checks which way gravity is pulling: down, up, or off.",
         .column = "gravity",
         .params = paramList({{"direction", choice("Direction", directions)}}),
         .describe = [](auto& p, auto&) -> std::string {
             // wordOf turns the direction back into text, so an unreadable choice reads as down
             // here, matching what the check tests.
             return "Gravity is " + std::string(wordOf(directionOf(p)));
         },
         .evaluate = [](EventContext& context, auto&, auto& p, auto&) {
             return context.scene.gravity.direction == directionOf(p);
         }},
    };
    // All three actions change only context.scene.gravity. Strength and direction are set
    // separately, so setting one leaves the other as it was.
    family.actions = {
        {.id = "gravity.setStrength",
         .order = 450,
         .name = "Set gravity strength",
         .help = "Makes gravity stronger or weaker. 0 means things float.",
         .column = "gravity",
         .mode = CatalogueMode::Simple,
         .params = paramList({{"value", number("Strength (0 to 100)", 50)}}),
         .describe = [](auto& p, auto& d) -> std::string { return "Set gravity strength to " + exprText(p, "value", d); },
         .execute =
             [](EventContext& context, auto&, auto& p, auto&) {
                 // The formula's result is clamped to 0..100 before it is stored: 150 becomes 100
                 // and -5 becomes 0.
                 context.scene.gravity.strength = within(evalNumber(p, "value", context), 0, 100);
             }},
        {.id = "gravity.setDirection",
         .order = 460,
         .name = "Make gravity pull…",
         .help = "Makes gravity pull down, up, or turns it off.",
         .column = "gravity",
         .mode = CatalogueMode::Simple,
         .params = paramList({{"direction", choice("Direction", directions)}}),
         .describe = [](auto& p, auto&) -> std::string {
             // This uses the same wording fallback as the condition above, and the action itself
             // just overwrites the scene's direction.
             return "Make gravity " + std::string(wordOf(directionOf(p)));
         },
         .execute = [](EventContext& context, auto&, auto& p, auto&) { context.scene.gravity.direction = directionOf(p); }},
        // Gravity that is off stays off.
        {.id = "gravity.flip",
         .order = 470,
         .name = "Flip gravity upside down",
         .help = "Turns gravity upside down: things that fell down now fall up!",
         .column = "gravity",
         .describe = [](auto&, auto&) -> std::string { return "Flip gravity upside down"; },
         .execute =
             [](EventContext& context, auto&, auto&, auto&) {
                 // This is a reference, so the swaps below write straight into the running scene.
                 GravityDirection& direction = context.scene.gravity.direction;
                 // Down and Up swap, so flipping twice returns gravity to where it started.
                 if (direction == GravityDirection::Down) direction = GravityDirection::Up;
                 else if (direction == GravityDirection::Up) direction = GravityDirection::Down;
             }},
    };
    return family;
}

}  // namespace marzipod
