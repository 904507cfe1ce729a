// The "global." rows: the 26 global values A to Z, which keep their numbers
// from level to level.

#include "events/catalogue/catalogue_rows.hpp"
#include "events/catalogue/families.hpp"

namespace marzipod {

using namespace catalogue;

namespace {

// The letter as the sentence shows it ("A" when the choice is missing or not a letter).
std::string letterText(const Params& params) { return std::string(1, static_cast<char>('A' + letterIndex(params, "which"))); }

// This returns a reference into the shared globals, so assigning through it changes the number
// every later level sees. The slot comes from the same "which" choice that gives the sentence its
// letter.
double& valueOf(EventContext& context, const Params& params) { return context.globals.values[letterIndex(params, "which")]; }

}  // namespace

CatalogueFamily globalFamily() {
    CatalogueFamily family;
    // There is one condition and three actions, all in the system column under the "Global values"
    // menu.
    family.conditions = {
        {.id = "global.compare",
         .order = 640,
         .name = "Compare a global value",
         .help = "Checks one of the 26 global values. Global values keep their number when you go to another level.",
         .column = "system",
         .menu = "Global values",
         .params = paramList({{"which", letterChoice()}, {"op", compare()}, {"value", number("Value", 0)}}),
         .describe = [](auto& p, auto& d) -> std::string {
             // The sentence is built from the chosen letter, the operator's words and the formula
             // as text.
             return "Global value " + letterText(p) + " " + opWords(p, "op") + " " + exprText(p, "value", d);
         },
         .evaluate =
             [](EventContext& context, auto&, auto& p, auto&) {
                 // The formula is worked out first and then compared with the stored number, which
                 // stays unchanged.
                 const double value = evalNumber(p, "value", context);
                 return compareNumbers(valueOf(context, p), comparisonOf(p, "op"), value);
             }},
    };
    // The default value is 0 for setting and 1 for adding and taking away, so a fresh add or
    // take-away row moves the value by one.
    family.actions = {
        {.id = "global.set",
         .order = 870,
         .name = "Set a global value",
         .help = "Changes a global value. Global values keep their number from level to level, like keys or coins "
                 "collected.",
         .column = "system",
         .menu = "Global values",
         .params = paramList({{"which", letterChoice()}, {"value", number("Value", 0)}}),
         .describe = [](auto& p, auto& d) -> std::string {
             return "Set global value " + letterText(p) + " to " + exprText(p, "value", d);
         },
         .execute =
             [](EventContext& context, auto&, auto& p, auto&) {
                 // The formula is evaluated in full before the global is written.
                 const double value = evalNumber(p, "value", context);
                 valueOf(context, p) = value;
             }},
        {.id = "global.add",
         .order = 880,
         .name = "Add to a global value",
         .help = "Adds to a global value. It keeps its number when you go to another level.",
         .column = "system",
         .menu = "Global values",
         .params = paramList({{"which", letterChoice()}, {"value", number("Value", 1)}}),
         .describe = [](auto& p, auto& d) -> std::string {
             return "Add " + exprText(p, "value", d) + " to global value " + letterText(p);
         },
         .execute =
             [](EventContext& context, auto&, auto& p, auto&) {
                 const double value = evalNumber(p, "value", context);
                 // No limit is applied here: with A at 5, adding 1.5 leaves 6.5.
                 valueOf(context, p) += value;
             }},
        {.id = "global.sub",
         .order = 890,
         .name = "Take away from a global value",
         .help = "Takes away from a global value.",
         .column = "system",
         .menu = "Global values",
         .params = paramList({{"which", letterChoice()}, {"value", number("Value", 1)}}),
         .describe = [](auto& p, auto& d) -> std::string {
             return "Take " + exprText(p, "value", d) + " away from global value " + letterText(p);
         },
         .execute =
             [](EventContext& context, auto&, auto& p, auto&) {
                 const double value = evalNumber(p, "value", context);
                 // Nothing here stops the value going below zero: with A at 2, taking away 5
                 // leaves -3.
                 valueOf(context, p) -= value;
             }},
    };
    return family;
}

}  // namespace marzipod
