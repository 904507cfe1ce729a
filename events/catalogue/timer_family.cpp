// The "timer." rows: the level clock, which counts unpaused ticks x 1000/60
// ms from the level's start and is not rounded.

#include <cmath>

#include "events/catalogue/catalogue_rows.hpp"
#include "events/catalogue/families.hpp"

namespace marzipod {

using namespace catalogue;

namespace {

// True on the first evaluation in each new period after the first; a period
// begun while the condition was not evaluated still counts, once.
bool every(EventContext& context, const Params& params, const Condition& condition) {
    // The period is at least 1 ms, so a zero or negative "ms" cannot divide by zero; 0 reads as
    // every millisecond.
    const double period = std::max(1.0, evalNumber(params, "ms", context));
    // k is the index of the current period; for example, timerMs 4500 with a 2000 ms period gives
    // k 2.
    const double k = std::floor(context.scene.timerMs / period);
    const double* last = memoryOf<double>(context, condition);
    // The memory holds the last period index seen, and 0 when there is none, so period 0 never
    // fires. A jump from period 1 to period 3 without an evaluation in between fires once, at 3.
    if (k == (last ? *last : 0)) return false;
    // A clock that falls back to period 0 is remembered here without firing, so counting starts
    // over.
    remember(context, condition, k);
    return k > 0;
}

bool reaches(EventContext& context, const Params& params, const Condition& condition) {
    // Only the memory's presence is checked, so the condition fires at most once. It fires on the
    // first evaluation at or past the time, not only at exactly that time, so a skipped tick still
    // fires.
    if (memoryOf<bool>(context, condition) || context.scene.timerMs < evalNumber(params, "ms", context)) return false;
    remember(context, condition, true);
    return true;
}

}  // namespace

// Only conditions are filled in; this family adds no actions.
CatalogueFamily timerFamily() {
    CatalogueFamily family;
    family.conditions = {
        {.id = "timer.every",
         .order = 50,
         .name = "Every",
         .help = "True once every so often, like every 2 seconds (2000 thousandths of a second).",
         .column = "timer",
         .mode = CatalogueMode::Simple,
         .triggered = true,
         .params = paramList({{"ms", number("Every (thousandths of a second)", 1000)}}),
         .describe = [](auto& p, auto& d) -> std::string { return "Every " + exprText(p, "ms", d) + " ms"; },
         .evaluate = [](EventContext& context, auto&, auto& p, auto& c) { return every(context, p, c); }},
        {.id = "timer.equals",
         .order = 60,
         .name = "Timer reaches",
         .help = "True once, when the level's clock reaches exactly that time.",
         .column = "timer",
         .mode = CatalogueMode::Expert,
         .triggered = true,
         .params = paramList({{"ms", number("Time (thousandths of a second)", 1000)}}),
         .describe = [](auto& p, auto& d) -> std::string { return "Timer reaches " + exprText(p, "ms", d) + " ms"; },
         .evaluate = [](EventContext& context, auto&, auto& p, auto& c) { return reaches(context, p, c); }},
        {.id = "timer.compare",
         .order = 70,
         .name = "Compare the timer",
         .help = "Checks how long this level has been running.",
         .column = "timer",
         .params = paramList({{"op", compare()}, {"ms", number("Time (thousandths of a second)", 1000)}}),
         .describe = [](auto& p, auto& d) -> std::string {
             return "Timer " + opWords(p, "op") + " " + exprText(p, "ms", d) + " ms";
         },
         .evaluate =
             [](EventContext& context, auto&, auto& p, auto&) {
                 // The raw, unrounded clock is compared; at tick 3 it is exactly 50 ms.
                 return compareNumbers(context.scene.timerMs, comparisonOf(p, "op"), evalNumber(p, "ms", context));
             }},
    };
    return family;
}

}  // namespace marzipod
