// The "counter." and "bar." rows: numbers shown on the screen. A counter
// stays within its own limits, a bar within 0 and its maximum, whatever an
// action asks for.

#include <limits>

#include "events/catalogue/families.hpp"
#include "events/catalogue/onscreen_rows.hpp"

namespace marzipod {

using namespace catalogue;

namespace {

// Another kind of object has no limits to keep to.
void setCounter(RuntimeInstance& inst, double value) {
    // fieldsOf yields null when the instance's type carries no counter fields. The value then
    // passes through within() with unbounded limits, so only a real counter is held to its own min
    // and max. For example, with min 0 and max 10, a set to 12 stores 10.
    const CounterType* counter = fieldsOf<CounterType>(*inst.type);
    const double infinity = std::numeric_limits<double>::infinity();
    // Both branches go through within(), so every counter write uses the same limiting path. A
    // non-counter just gets limits of minus and plus infinity.
    inst.value = counter ? within(value, counter->min, counter->max) : within(value, -infinity, infinity);
}

// The lower limit is always 0, even when the type has no bar fields. A non-bar object can still
// never go below 0 here; only its top is unbounded. For example, with max 100, adding 10 at 95
// gives 105 and stores 100, and taking 10 at 5 gives -5 and stores 0.
void setBar(RuntimeInstance& inst, double value) {
    const BarType* bar = fieldsOf<BarType>(*inst.type);
    inst.value = within(value, 0, bar ? bar->max : std::numeric_limits<double>::infinity());
}

// An action that works out a new number for each picked instance from its
// current one and the "value" parameter.
template <auto Set, typename Change>
void changeEach(EventContext& context, const ObjectId& object, const Params& params, Change change) {
    // The "value" expression is evaluated again for each picked instance with that instance's pick
    // context, so one action can give different instances different numbers. Set then applies the
    // counter or bar limits to whatever change returns.
    forEachPicked(context, object, [&](RuntimeInstance& inst, const PickContext& pick) {
        Set(inst, change(inst.value, evalNumber(params, "value", context, pick)));
    });
}

// Returns filterPicked's result and narrows the picked instances to those whose number passes the
// comparison. With condition.negated, it keeps those that fail it instead. The right-hand value is
// evaluated per instance, as in changeEach.
bool compareEach(EventContext& context, const ObjectId& object, const Params& params, const Condition& condition) {
    return filterPicked(context, object, condition.negated, [&](RuntimeInstance& inst, const PickContext& pick) {
        return compareNumbers(inst.value, comparisonOf(params, "op"), evalNumber(params, "value", context, pick));
    });
}

// replaced ignores the current number, which is what makes a set action from the same changeEach
// as add and subtract.
double replaced(double, double n) { return n; }
double added(double value, double n) { return value + n; }
// The limits are applied after the subtraction, by Set. Taking 5 from a counter at 2 with min 0
// gives -3 first, and 0 is what is stored.
double taken(double value, double n) { return value - n; }

}  // namespace

// Both counter actions and the compare condition share changeEach and compareEach with the bar
// family; only the Set function differs.
CatalogueFamily counterFamily() {
    CatalogueFamily family;
    family.conditions = {
        {.id = "counter.compare",
         .order = 370,
         .name = "Compare the counter",
         .help = "Checks the number in a counter.",
         .mode = CatalogueMode::Simple,
         .filters = true,
         .params = paramList({{"op", compare()}, {"value", number("Value", 0)}}),
         .describe = [](auto& p, auto& d) -> std::string {
             // Builds sentences such as "<object> is more than 5". The wording comes from opWords
             // and exprText, with d.self naming the row's object.
             return d.self + " " + opWords(p, "op") + " " + exprText(p, "value", d);
         },
         .evaluate = compareEach},
    };
    family.actions = {
        {.id = "counter.set",
         .order = 410,
         .name = "Set the counter",
         .help = "Changes the counter to a number.",
         .mode = CatalogueMode::Simple,
         .params = paramList({{"value", number("Value", 0)}}),
         .describe = [](auto& p, auto& d) -> std::string { return "Set " + d.self + " to " + exprText(p, "value", d); },
         .execute = [](EventContext& c, auto& o, auto& p, auto&) { changeEach<setCounter>(c, o, p, replaced); }},
        {.id = "counter.add",
         .order = 420,
         .name = "Add to the counter",
         .help = "Adds to the counter.",
         .mode = CatalogueMode::Simple,
         .params = paramList({{"value", number("Add", 1)}}),
         .describe = [](auto& p, auto& d) -> std::string { return "Add " + exprText(p, "value", d) + " to " + d.self; },
         .execute = [](EventContext& c, auto& o, auto& p, auto&) { changeEach<setCounter>(c, o, p, added); }},
        {.id = "counter.sub",
         .order = 430,
         .name = "Subtract from the counter",
         .help = "Takes away from the counter.",
         .mode = CatalogueMode::Simple,
         .params = paramList({{"value", number("Subtract", 1)}}),
         .describe = [](auto& p, auto& d) -> std::string {
             return "Subtract " + exprText(p, "value", d) + " from " + d.self;
         },
         .execute = [](EventContext& c, auto& o, auto& p, auto&) { changeEach<setCounter>(c, o, p, taken); }},
    };
    // offeredFor puts every row in the "object" column and offers it for counters, because none of
    // these rows names its own kinds.
    return offeredFor(ObjectKind::Counter, std::move(family));
}

CatalogueFamily barFamily() {
    CatalogueFamily family;
    family.conditions = {
        {.id = "bar.compare",
         .order = 480,
         .name = "Compare the bar",
         .help = "Checks how full a health bar is.",
         .mode = CatalogueMode::Simple,
         .filters = true,
         .params = paramList({{"op", compare()}, {"value", number("Amount", 0)}}),
         .describe = [](auto& p, auto& d) -> std::string {
             return d.self + " " + opWords(p, "op") + " " + exprText(p, "value", d);
         },
         .evaluate = compareEach},
        {.id = "bar.isEmpty",
         .order = 490,
         .name = "Bar is empty",
         .help = "True when the bar has nothing left.",
         .mode = CatalogueMode::Simple,
         .filters = true,
         .describe = [](auto&, auto& d) -> std::string { return d.self + " is empty"; },
         .evaluate =
             [](EventContext& c, auto& o, auto&, auto& condition) {
                 // Uses <= rather than == 0, so a bar value that reached below 0 by some path
                 // other than setBar still counts as empty. negated flips this to "not empty".
                 return filterPicked(c, o, condition.negated, [](RuntimeInstance& inst, const PickContext&) { return inst.value <= 0; });
             }},
    };
    family.actions = {
        {.id = "bar.set",
         .order = 600,
         .name = "Set the bar",
         .help = "Fills the bar to an exact amount.",
         .mode = CatalogueMode::Simple,
         .params = paramList({{"value", number("Amount", 100)}}),
         .describe = [](auto& p, auto& d) -> std::string { return "Set " + d.self + " to " + exprText(p, "value", d); },
         .execute = [](EventContext& c, auto& o, auto& p, auto&) { changeEach<setBar>(c, o, p, replaced); }},
        {.id = "bar.add",
         .order = 610,
         .name = "Fill the bar up",
         .help = "Fills the bar up a bit, like picking up a health potion.",
         .mode = CatalogueMode::Simple,
         .params = paramList({{"value", number("Add", 10)}}),
         .describe = [](auto& p, auto& d) -> std::string { return "Add " + exprText(p, "value", d) + " to " + d.self; },
         .execute = [](EventContext& c, auto& o, auto& p, auto&) { changeEach<setBar>(c, o, p, added); }},
        {.id = "bar.sub",
         .order = 620,
         .name = "Take some away from the bar",
         .help = "Empties the bar a bit, like taking damage.",
         .mode = CatalogueMode::Simple,
         .params = paramList({{"value", number("Take away", 10)}}),
         .describe = [](auto& p, auto& d) -> std::string { return "Take " + exprText(p, "value", d) + " from " + d.self; },
         .execute = [](EventContext& c, auto& o, auto& p, auto&) { changeEach<setBar>(c, o, p, taken); }},
    };
    // Offers all five rows for bars only; the compare condition and the changes reuse the counter
    // helpers with setBar's 0-to-max limits.
    return offeredFor(ObjectKind::Bar, std::move(family));
}

}  // namespace marzipod
