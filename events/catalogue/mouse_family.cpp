// The "mouse." rows: clicks, the buttons, objects under the pointer, and the
// pointer shown or hidden over the game.

#include "events/catalogue/catalogue_rows.hpp"
#include "events/catalogue/families.hpp"

namespace marzipod {

using namespace catalogue;

namespace {

// Narrows the chosen object's picked instances to those under the pointer
// (not under it when negated). On-screen kinds are measured against the
// pointer on the screen, everything else against the pointer in the level.
bool pickUnderPointer(EventContext& context, const Params& params, const Condition& condition) {
    // With no object chosen, this returns false at once, before filterPicked runs. Negation then
    // makes no difference, and the picked copies are left as they were.
    const ObjectId chosen = objectRefOf(params, "object");
    if (!chosen) return false;
    // condition.negated is passed through, so a negated row keeps the copies that are not under
    // the pointer.
    return filterPicked(context, chosen, condition.negated, [&](RuntimeInstance& inst, const PickContext&) {
        // Each picked copy is tested on its own against this tick's input.
        return context.scene.mouseOver(context.input, inst);
    });
}

}  // namespace

CatalogueFamily mouseFamily() {
    CatalogueFamily family;
    // Only the two object rows narrow the picked copies (.filters); the other three test the input
    // alone.
    family.conditions = {
        {.id = "mouse.clicked",
         .order = 100,
         .name = "User clicks",
         .help = "True once whenever the player clicks anywhere.",
         .column = "keyboardMouse",
         .triggered = true,
         .describe = [](auto&, auto&) -> std::string { return "User clicks the mouse"; },
         .evaluate = [](EventContext& context, auto&, auto&, auto&) { return context.input.mousePressed(); }},
        {.id = "mouse.buttonDown",
         .order = 110,
         .name = "Mouse button is held down",
         .help = "True all the time the mouse button is held down.",
         .column = "keyboardMouse",
         .describe = [](auto&, auto&) -> std::string { return "Mouse button is held down"; },
         .evaluate = [](EventContext& context, auto&, auto&, auto&) { return context.input.mouseDown(); }},
        // Without a click it is false, negated or not: it applies `negated`
        // only to which instances it keeps.
        {.id = "mouse.clickOnObject",
         .order = 120,
         .name = "User clicks on an object",
         .help = "True when the player clicks on that object. Only the clicked copy is picked.",
         .column = "keyboardMouse",
         .mode = CatalogueMode::Simple,
         .triggered = true,
         .filters = true,
         .params = paramList({{"object", object("Object")}}),
         .describe = [](auto& p, auto& d) -> std::string { return "User clicks on " + objectText(p, "object", d, "?"); },
         .evaluate =
             [](EventContext& context, auto&, auto& p, auto& c) {
                 // Because && stops early, pickUnderPointer is never called without a click, so
                 // the picked copies stay untouched.
                 return context.input.mousePressed() && pickUnderPointer(context, p, c);
             }},
        {.id = "mouse.overObject",
         .order = 680,
         .name = "The mouse is over an object",
         .help = "True while the mouse pointer is over the object. Only the ones under the pointer are picked.",
         .column = "keyboardMouse",
         .mode = CatalogueMode::Simple,
         .filters = true,
         .params = paramList({{"object", object("Object")}}),
         .describe = [](auto& p, auto& d) -> std::string { return "The mouse is over " + objectText(p, "object", d); },
         .evaluate = [](EventContext& context, auto&, auto& p, auto& c) { return pickUnderPointer(context, p, c); }},
        {.id = "mouse.clickedWith",
         .order = 690,
         .name = "User clicks with a button",
         .help = "True once when the player clicks with the button you choose: left, right, or a double-click.",
         .column = "keyboardMouse",
         .triggered = true,
         .params = paramList({{"button", choice("Button", {{"left", "Left click"},
                                                            {"right", "Right click"},
                                                            {"double", "Double-click"}})}}),
         .describe = [](auto& p, auto&) -> std::string {
             // Any word other than "right" or "double", including a missing choice, reads as a
             // plain click. The check below uses the same fallback, so the sentence matches what
             // is tested.
             const std::string button = choiceOf(p, "button", "left");
             if (button == "right") return "User right-clicks";
             if (button == "double") return "User double-clicks";
             return "User clicks";
         },
         .evaluate =
             [](EventContext& context, auto&, auto& p, auto&) {
                 const std::string button = choiceOf(p, "button", "left");
                 // Right clicks and double-clicks have their own input tests. The fallback uses
                 // mousePressed, the same test as the "User clicks" row.
                 if (button == "right") return context.input.rightPressed();
                 if (button == "double") return context.input.doubleClicked();
                 return context.input.mousePressed();
             }},
    };
    // Both actions only set the scene's hidePointer flag, so hiding twice is the same as hiding
    // once.
    family.actions = {
        {.id = "mouse.hidePointer",
         .order = 900,
         .name = "Hide the mouse pointer",
         .help = "Hides the mouse pointer over the game, so you can use a sprite as your own pointer or crosshair.",
         .column = "keyboardMouse",
         .describe = [](auto&, auto&) -> std::string { return "Hide the mouse pointer"; },
         .execute = [](EventContext& context, auto&, auto&, auto&) { context.scene.hidePointer = true; }},
        {.id = "mouse.showPointer",
         .order = 910,
         .name = "Show the mouse pointer",
         .help = "Shows the mouse pointer again.",
         .column = "keyboardMouse",
         .describe = [](auto&, auto&) -> std::string { return "Show the mouse pointer"; },
         .execute = [](EventContext& context, auto&, auto&, auto&) { context.scene.hidePointer = false; }},
    };
    return family;
}

}  // namespace marzipod
