// The "system." rows: always, chance, groups, pause, the four gates, the
// start of a level, the end of the game and shaking the screen.

#include <cmath>
#include <limits>

#include "events/catalogue/catalogue_rows.hpp"
#include "events/catalogue/families.hpp"

namespace marzipod {

using namespace catalogue;

namespace {

// "Only the first time", "Only once while ..." and "Not more than once every ..."
// remember what they let through under the condition's id.
bool onlyOnce(EventContext& context, const Params&, const Condition& condition, bool othersHold) {
    // When the other conditions fail, this returns false without writing memory, so a failed tick
    // does not use up the one pass. Only whether a memory exists is checked, not its value, so
    // once anything is stored every later call is false.
    if (!othersHold || memoryOf<bool>(context, condition)) return false;
    remember(context, condition, true);
    return true;
}

bool onceWhileTrue(EventContext& context, const Params&, const Condition& condition, bool othersHold) {
    // A missing memory reads as "did not hold before", so the first tick the others hold lets the
    // event through.
    const bool* held = memoryOf<bool>(context, condition);
    const bool before = held && *held;
    // Stored on every call, false included. A drop to false is what re-arms the gate. For example,
    // others holding false, true, true, false, true pass only on the second and fifth calls.
    remember(context, condition, othersHold);
    // True only on a rising edge: others hold now and did not on the last call.
    return othersHold && !before;
}

bool notMoreThan(EventContext& context, const Params& params, const Condition& condition, bool othersHold) {
    // Nothing is recorded when the others fail, so the cool-down runs from the last time the event
    // was let through, not from the last try.
    if (!othersHold) return false;
    const double now = context.scene.timerMs;
    // Seconds become milliseconds on scene.timerMs; 0.5 gives 500. A zero or negative value never
    // blocks, because now minus last is never below it.
    const double coolDown = evalNumber(params, "seconds", context) * 1000;
    // With no memory yet, the first pass always goes through. After that it needs at least
    // coolDown ms since the stored time: at 1000/60 ms a tick, 0.5 s needs 30 ticks.
    if (const double* last = memoryOf<double>(context, condition); last && now - *last < coolDown) return false;
    remember(context, condition, now);
    return true;
}

void setGroup(EventContext& context, const Params& params, bool on) {
    // Does nothing when the group parameter is missing. Otherwise it writes the entry, creating it
    // for an id not seen before.
    if (const auto* group = paramAs<GroupRefParam>(params, "group")) context.groups[group->groupId] = on;
}

}  // namespace

CatalogueFamily systemFamily() {
    CatalogueFamily family;
    // Rows with .gate take the other conditions' result instead of an .evaluate. Each row has one
    // or the other, and only gate rows may have .repeats.
    family.conditions = {
        {.id = "system.always",
         .order = 10,
         .name = "Always",
         .help = "True every moment of the game (60 times a second). Use it for things that should keep happening.",
         .column = "system",
         .mode = CatalogueMode::Simple,
         .describe = [](auto&, auto&) -> std::string { return "Always"; },
         .evaluate = [](auto&, auto&, auto&, auto&) { return true; }},
        {.id = "system.startOfFrame",
         .order = 20,
         .name = "Start of level",
         .help = "True once, the moment the level begins. Good for setting things up.",
         .column = "storyboard",
         .mode = CatalogueMode::Simple,
         .triggered = true,
         .describe = [](auto&, auto&) -> std::string { return "Start of level"; },
         // The tick counter stands still while paused, so a pause on the
         // first tick keeps this true until the game goes on.
         .evaluate = [](EventContext& context, auto&, auto&, auto&) { return context.scene.tickIndex == 1; }},
        {.id = "system.randomChance",
         .order = 30,
         .name = "Random chance",
         .help = "True only sometimes, at random. \"1 in 10\" means about one try in every ten.",
         .column = "system",
         .params = paramList({{"n", number("1 chance in", 10)}}),
         .describe = [](auto& p, auto& d) -> std::string { return "1 chance in " + exprText(p, "n", d); },
         // One draw per evaluation; next() x k < 1 is "the whole number drawn
         // from 0 .. k-1 is 0" without turning a huge k into an integer.
         .evaluate =
             [](EventContext& context, auto&, auto& p, auto&) {
                 // Floored and kept at least 1, so any n below 1 makes k 1 and the row always
                 // true. A NaN also gives 1, because std::max returns its first argument when the
                 // comparison is false. For example, n = 10.7 gives k = 10, which is true when
                 // next() is below 0.1.
                 const double k = std::max(1.0, std::floor(evalNumber(p, "n", context)));
                 return context.rng.next() * k < 1;
             }},
        {.id = "system.groupIsActive",
         .order = 40,
         .name = "Group is active",
         .help = "True while a group of events is switched on.",
         .column = "system",
         .mode = CatalogueMode::Expert,
         .params = paramList({{"group", group()}}),
         .describe = [](auto& p, auto& d) -> std::string { return "Group " + groupText(p, "group", d) + " is active"; },
         .evaluate =
             [](EventContext& context, auto&, auto& p, auto&) {
                 // A missing group parameter reads as not active.
                 const auto* group = paramAs<GroupRefParam>(p, "group");
                 if (!group) return false;
                 auto found = context.groups.find(group->groupId);
                 // A group with no entry in context.groups reads as switched off.
                 return found != context.groups.end() && found->second;
             }},
        {.id = "system.isPaused",
         .order = 580,
         .name = "The game is paused",
         .help = "True while the game is paused. Pair it with a key, like \"P pressed + paused → carry on\".",
         .column = "system",
         .describe = [](auto&, auto&) -> std::string { return "The game is paused"; },
         .evaluate = [](EventContext& context, auto&, auto&, auto&) { return context.scene.frozen; }},
        {.id = "system.onlyOnce",
         .order = 590,
         .name = "Only the first time",
         .help = "The event works the first time its other conditions are true, and never again in this level.",
         .column = "system",
         .mode = CatalogueMode::Simple,
         .describe = [](auto&, auto&) -> std::string { return "Only the first time"; },
         .gate = onlyOnce},
        {.id = "system.onceWhileTrue",
         .order = 600,
         .name = "Only once while this keeps happening",
         .help = "Stops an event repeating 60 times a second: it works once when the other conditions become true, "
                 "then waits until they stop being true.",
         .column = "system",
         .mode = CatalogueMode::Simple,
         .describe = [](auto&, auto&) -> std::string { return "Only once while this keeps happening"; },
         .gate = onceWhileTrue},
        {.id = "system.notMoreThan",
         .order = 610,
         .name = "Not more than once every…",
         .help = "A cool-down: the event can't work again until this many seconds have passed. Great for shooting.",
         .column = "system",
         .params = paramList({{"seconds", number("Seconds", 0.5)}}),
         .describe = [](auto& p, auto& d) -> std::string {
             return "Not more than once every " + exprText(p, "seconds", d) + " seconds";
         },
         .gate = notMoreThan},
        {.id = "system.repeat",
         .order = 620,
         .name = "Repeat the actions…",
         .help = "Runs the event's actions several times in a row, like making 5 coins at once.",
         .column = "system",
         .params = paramList({{"times", number("Times", 5)}}),
         .describe = [](auto& p, auto& d) -> std::string { return "Repeat " + exprText(p, "times", d) + " times"; },
         .gate = [](auto&, auto&, auto&, bool othersHold) { return othersHold; },
         .repeats = [](EventContext& context, auto& p) { return evalNumber(p, "times", context); }},
        {.id = "system.compareValues",
         .order = 630,
         .name = "Compare two values",
         .help = "Compares any two numbers or sums, like Random(10) = 3 or X(\"Hero\") > X(\"Ghost\").",
         .column = "system",
         .params = paramList({{"a", number("First value", 0)}, {"op", compare()}, {"b", number("Second value", 0)}}),
         .describe = [](auto& p, auto& d) -> std::string {
             // The comparison is written in words by opWords, between the two expressions as the
             // user typed them.
             return exprText(p, "a", d) + " " + opWords(p, "op") + " " + exprText(p, "b", d);
         },
         .evaluate =
             [](EventContext& context, auto&, auto& p, auto&) {
                 // Both sides are evaluated before comparing, first a and then b, each once per
                 // evaluation.
                 const double a = evalNumber(p, "a", context);
                 const double b = evalNumber(p, "b", context);
                 return compareNumbers(a, comparisonOf(p, "op"), b);
             }},
    };
    // "End the game" lives in the storyboard column, though it is built here with the system rows.
    family.actions = {
        {.id = "system.endApplication",
         .order = 60,
         .name = "End the game",
         .help = "Ends the game.",
         .column = "storyboard",
         .describe = [](auto&, auto&) -> std::string { return "End the game"; },
         .execute = [](EventContext& context, auto&, auto&, auto&) { context.pending = EndTransition{}; }},
        {.id = "system.activateGroup",
         .order = 70,
         .name = "Turn on a group of events",
         .help = "Switches a group of events on, so they start working.",
         .column = "system",
         .mode = CatalogueMode::Expert,
         .params = paramList({{"group", group()}}),
         .describe = [](auto& p, auto& d) -> std::string { return "Turn on group " + groupText(p, "group", d); },
         .execute = [](EventContext& context, auto&, auto& p, auto&) { setGroup(context, p, true); }},
        {.id = "system.deactivateGroup",
         .order = 80,
         .name = "Turn off a group of events",
         .help = "Switches a group of events off, so they stop working until switched on again.",
         .column = "system",
         .mode = CatalogueMode::Expert,
         .params = paramList({{"group", group()}}),
         .describe = [](auto& p, auto& d) -> std::string { return "Turn off group " + groupText(p, "group", d); },
         .execute = [](EventContext& context, auto&, auto& p, auto&) { setGroup(context, p, false); }},
        {.id = "system.shakeScreen",
         .order = 710,
         .name = "Shake the screen",
         .help = "Shakes the whole screen for a moment. Great for explosions!",
         .column = "system",
         .mode = CatalogueMode::Simple,
         .params = paramList({{"strength", number("Strength (pixels)", 6)}, {"seconds", number("For (seconds)", 0.5)}}),
         .describe = [](auto& p, auto& d) -> std::string {
             return "Shake the screen (" + exprText(p, "strength", d) + " pixels for " + exprText(p, "seconds", d) +
                    " seconds)";
         },
         // A new shake replaces one still running. The tick count is capped
         // where a double still holds whole numbers, so it converts safely.
         .execute =
             [](EventContext& context, auto&, auto& p, auto&) {
                 // A negative strength becomes 0 and there is no upper limit. For example, -6
                 // gives 0.
                 const double strength = evalNumber(p, "strength", context);
                 // Seconds become ticks at 60 a second, rounded half up: 0.5 gives 30.
                 const double ticks = roundHalfUp(evalNumber(p, "seconds", context) * 60);
                 context.scene.shake.strength = within(strength, 0, std::numeric_limits<double>::infinity());
                 // 9e15 is below 2^53, so the capped value is a whole number that fits in
                 // std::int64_t. Negative durations give 0 ticks, and 1e300 seconds gives 9e15.
                 context.scene.shake.ticks = static_cast<std::int64_t>(within(ticks, 0, 9e15));
             }},
        {.id = "system.pause",
         .order = 820,
         .name = "Pause the game",
         .help = "Freezes everything: nothing moves and the clock stops. Events still run, so a key or button can "
                 "un-pause.",
         .column = "system",
         .mode = CatalogueMode::Simple,
         .describe = [](auto&, auto&) -> std::string { return "Pause the game"; },
         .execute = [](EventContext& context, auto&, auto&, auto&) { context.scene.frozen = true; }},
        {.id = "system.unpause",
         .order = 830,
         .name = "Carry on (un-pause)",
         .help = "Un-freezes a paused game so everything moves again.",
         .column = "system",
         .mode = CatalogueMode::Simple,
         .describe = [](auto&, auto&) -> std::string { return "Carry on playing"; },
         .execute = [](EventContext& context, auto&, auto&, auto&) { context.scene.frozen = false; }},
        {.id = "system.togglePause",
         .order = 840,
         .name = "Pause, or carry on if paused",
         .help = "One key for both: pauses the game, or carries on if it is already paused. Try it with \"Upon "
                 "pressing P\".",
         .column = "system",
         .mode = CatalogueMode::Simple,
         .describe = [](auto&, auto&) -> std::string { return "Pause the game, or carry on if it is paused"; },
         .execute = [](EventContext& context, auto&, auto&, auto&) { context.scene.frozen = !context.scene.frozen; }},
    };
    // Returns both conditions and actions.
    return family;
}

}  // namespace marzipod
