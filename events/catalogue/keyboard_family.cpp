// The "keyboard." rows. Keys held through the on-screen touch controls count
// like real keys; "pressed" means held now and not in the previous tick.

#include "events/catalogue/catalogue_rows.hpp"
#include "events/catalogue/families.hpp"

namespace marzipod {

using namespace catalogue;

CatalogueFamily keyboardFamily() {
    CatalogueFamily family;
    // The two single-key conditions read their key from the "key" parameter, while the any-key
    // condition takes no parameters.
    family.conditions = {
        {.id = "keyboard.uponPressing",
         .order = 80,
         .name = "Upon pressing a key",
         .help = "True once, the moment a key goes down. Holding it doesn't repeat it.",
         .column = "keyboardMouse",
         .mode = CatalogueMode::Simple,
         .triggered = true,
         .params = paramList({{"key", key()}}),
         .describe = [](auto& p, auto& d) -> std::string { return "Upon pressing " + keyText(p, "key", d); },
         .evaluate =
             [](EventContext& context, auto&, auto& p, auto&) {
                 // When paramAs yields null, the && makes the row false without asking the input
                 // at all.
                 const auto* key = paramAs<KeyParam>(p, "key");
                 // pressed is the edge test: it is true only on the tick the key goes down, so
                 // holding the key fires the row once.
                 return key && context.input.pressed(key->code);
             }},
        {.id = "keyboard.whilePressed",
         .order = 90,
         .name = "Repeat while a key is pressed",
         .help = "True all the time a key is held down.",
         .column = "keyboardMouse",
         .mode = CatalogueMode::Simple,
         .params = paramList({{"key", key()}}),
         .describe = [](auto& p, auto& d) -> std::string { return "While " + keyText(p, "key", d) + " is pressed"; },
         .evaluate =
             [](EventContext& context, auto&, auto& p, auto&) {
                 const auto* key = paramAs<KeyParam>(p, "key");
                 // down is true on every tick the key is held, including the tick it went down, so
                 // this row and "Upon pressing" both hold on that first tick.
                 return key && context.input.down(key->code);
             }},
        {.id = "keyboard.anyKey",
         .order = 670,
         .name = "Upon pressing any key",
         .help = "True once whenever any key goes down. Perfect for \"Press any key to start\".",
         .column = "keyboardMouse",
         .mode = CatalogueMode::Simple,
         .triggered = true,
         .describe = [](auto&, auto&) -> std::string { return "Upon pressing any key"; },
         .evaluate = [](EventContext& context, auto&, auto&, auto&) { return context.input.anyKeyPressed(); }},
    };
    // The returned family has three conditions and no actions.
    return family;
}

}  // namespace marzipod
