// The "timerDisplay." and "spawner." rows: objects that count time. A clock
// holds thousandths of a second in `value` and is stopped by `paused`; a
// spawner makes copies every so often unless `paused`. Both count only
// while the game runs (the on-screen update, not these rows).

#include <limits>

#include "engine/interactive_objects.hpp"
#include "events/catalogue/families.hpp"
#include "events/catalogue/onscreen_rows.hpp"

namespace marzipod {

using namespace catalogue;

namespace {

// Upper limit for clock times and spawn intervals, so neither has a ceiling.
constexpr double infinity = std::numeric_limits<double>::infinity();

// Setting or adding time never marks the clock as run out: only its own
// counting down to 0 does.
template <typename Change>
void changeTime(EventContext& context, const ObjectId& object, const Params& params, Change change) {
    forEachPicked(context, object, [&](RuntimeInstance& inst, const PickContext& pick) {
        // "seconds" is turned into thousandths before the change, so change works entirely in the
        // clock's units. The result is held at 0 or more. For example, a clock at 3000 that gets
        // -5 seconds added computes 3000 - 5000 = -2000 and stores 0.
        inst.value = within(change(inst.value, evalNumber(params, "seconds", context, pick) * 1000), 0, infinity);
    });
}

// Only this copy changes: the game's object and other spawners of it keep
// their interval.
void setInterval(EventContext& context, const ObjectId& object, const Params& params) {
    forEachPicked(context, object, [&](RuntimeInstance& inst, const PickContext& pick) {
        // Non-spawner instances are skipped, so a row used on a mixed pick changes only the
        // spawners.
        if (inst.kind() != ObjectKind::Spawner) return;
        // The interval is held to at least 100 thousandths. A request of 0.05 seconds becomes 50
        // and is raised to 100; 0 or a negative number also gives 100.
        const double ms = within(evalNumber(params, "seconds", context, pick) * 1000, 100, infinity);
        // Relies on the kind check above for fieldsOf to find spawner fields on this copy.
        fieldsOf<SpawnerType>(inst.ownTypeCopy())->everyMs = ms;
    });
}

}  // namespace

// Clocks get two conditions and four actions. Pause and resume share setPaused with the spawner's
// stop and start.
CatalogueFamily timerDisplayFamily() {
    CatalogueFamily family;
    family.conditions = {
        {.id = "timerDisplay.reachedZero",
         .order = 460,
         .name = "Time runs out",
         .help = "True once, when a countdown clock reaches zero.",
         .mode = CatalogueMode::Simple,
         .triggered = true,
         .filters = true,
         .describe = [](auto&, auto& d) -> std::string { return d.self + " runs out of time"; },
         .evaluate = [](EventContext& c, auto& o, auto&, auto& condition) {
             // The one-tick signal counts only on clock instances; other kinds with their signal
             // set fail.
             return signalled(c, o, condition, ObjectKind::TimerDisplay);
         }},
        {.id = "timerDisplay.compare",
         .order = 470,
         .name = "Compare the seconds shown",
         .help = "Checks how many seconds the clock is showing.",
         .filters = true,
         .params = paramList({{"op", compare()}, {"seconds", number("Seconds", 10)}}),
         .describe = [](auto& p, auto& d) -> std::string {
             // The comparison's words start with "is", so the sentence names what is compared first.
             return "The time on " + d.self + " " + opWords(p, "op") + " " + exprText(p, "seconds", d) + " seconds";
         },
         .evaluate =
             [](EventContext& c, auto& o, auto& p, auto& condition) {
                 return filterPicked(c, o, condition.negated, [&](RuntimeInstance& inst, const PickContext& pick) {
                     // The clock is compared in seconds through clockSeconds, while its value is
                     // kept in thousandths. The "seconds" parameter is evaluated per picked
                     // instance.
                     return compareNumbers(clockSeconds(inst), comparisonOf(p, "op"), evalNumber(p, "seconds", c, pick));
                 });
             }},
    };
    family.actions = {
        {.id = "timerDisplay.set",
         .order = 560,
         .name = "Set the time",
         .help = "Sets the clock to a number of seconds.",
         .mode = CatalogueMode::Simple,
         .params = paramList({{"seconds", number("Seconds", 30)}}),
         .describe = [](auto& p, auto& d) -> std::string {
             // Sentences read like "Set <clock> to 30 seconds"; the time is converted to
             // thousandths only when the action runs.
             return "Set " + d.self + " to " + exprText(p, "seconds", d) + " seconds";
         },
         .execute =
             [](EventContext& c, auto& o, auto& p, auto&) { changeTime(c, o, p, [](double, double ms) { return ms; }); }},
        {.id = "timerDisplay.add",
         .order = 570,
         .name = "Add time",
         .help = "Adds seconds to the clock, like a time bonus.",
         .mode = CatalogueMode::Simple,
         .params = paramList({{"seconds", number("Seconds", 5)}}),
         .describe = [](auto& p, auto& d) -> std::string {
             // A negative number of seconds here takes time away, but never below 0.
             return "Add " + exprText(p, "seconds", d) + " seconds to " + d.self;
         },
         .execute =
             [](EventContext& c, auto& o, auto& p, auto&) {
                 // Adds the converted thousandths to the current time; changeTime then applies the
                 // 0 lower limit.
                 changeTime(c, o, p, [](double value, double ms) { return value + ms; });
             }},
        {.id = "timerDisplay.pause",
         .order = 580,
         .name = "Pause the clock",
         .help = "Stops the clock counting.",
         .describe = [](auto&, auto& d) -> std::string { return "Pause " + d.self; },
         .execute = [](EventContext& c, auto& o, auto&, auto&) { setPaused(c, o, true); }},
        {.id = "timerDisplay.resume",
         .order = 590,
         .name = "Start the clock again",
         .help = "Starts the clock counting again.",
         .describe = [](auto&, auto& d) -> std::string { return "Start " + d.self + " again"; },
         .execute = [](EventContext& c, auto& o, auto&, auto&) { setPaused(c, o, false); }},
    };
    // All clock rows are offered for clock objects only.
    return offeredFor(ObjectKind::TimerDisplay, std::move(family));
}

// Spawners have no conditions here, only actions.
CatalogueFamily spawnerFamily() {
    CatalogueFamily family;
    family.actions = {
        {.id = "spawner.start",
         .order = 630,
         .name = "Start spawning",
         .help = "The spawner starts making new copies again.",
         .mode = CatalogueMode::Simple,
         .describe = [](auto&, auto& d) -> std::string { return d.self + " starts making things"; },
         .execute = [](EventContext& c, auto& o, auto&, auto&) { setPaused(c, o, false); }},
        {.id = "spawner.stop",
         .order = 640,
         .name = "Stop spawning",
         .help = "The spawner stops making new copies.",
         .mode = CatalogueMode::Simple,
         .describe = [](auto&, auto& d) -> std::string { return d.self + " stops making things"; },
         .execute = [](EventContext& c, auto& o, auto&, auto&) { setPaused(c, o, true); }},
        {.id = "spawner.spawnNow",
         .order = 650,
         .name = "Make one now",
         .help = "The spawner makes one copy straight away.",
         .describe = [](auto&, auto& d) -> std::string { return d.self + " makes one now"; },
         .execute =
             [](EventContext& c, auto& o, auto&, auto&) {
                 // The copies are not picked: later actions still work on the spawners.
                 forEachPicked(c, o, [&](RuntimeInstance& inst, const PickContext&) { spawn(c.scene, inst, c.rng); });
             }},
        {.id = "spawner.setInterval",
         .order = 660,
         .name = "Change how often",
         .help = "Changes how many seconds the spawner waits between copies.",
         .params = paramList({{"seconds", number("Every (seconds)", 2)}}),
         .describe = [](auto& p, auto& d) -> std::string {
             // Sentences read like "<spawner> makes one every 2 seconds"; the 100-thousandth
             // minimum is applied only when the action runs.
             return d.self + " makes one every " + exprText(p, "seconds", d) + " seconds";
         },
         .execute = [](EventContext& c, auto& o, auto& p, auto&) { setInterval(c, o, p); }},
    };
    // All spawner rows are offered for spawners only.
    return offeredFor(ObjectKind::Spawner, std::move(family));
}

}  // namespace marzipod
