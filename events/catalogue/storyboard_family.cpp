// The "storyboard." rows: level changes, which only ask for a change that the
// player makes after the event pass (the last request of a tick wins), and
// the screen's scrolling.

#include "events/catalogue/catalogue_rows.hpp"
#include "events/catalogue/families.hpp"

namespace marzipod {

using namespace catalogue;

// Builds only actions. The level-change rows store a transition in context.pending and change
// nothing else, while the scrolling rows write the scene's follow and scroll fields at once. The
// storyboard-column conditions, such as the start of a level, are built by the system family
// instead.
CatalogueFamily storyboardFamily() {
    CatalogueFamily family;
    // Rows that set no .mode (previousFrame, scrollStop and scrollTo) keep whatever mode the
    // action definition type gives by default.
    family.actions = {
        {.id = "storyboard.nextFrame",
         .order = 10,
         .name = "Next level",
         .help = "Goes to the next level. After the last level, the game ends.",
         .column = "storyboard",
         .mode = CatalogueMode::Simple,
         .describe = [](auto&, auto&) -> std::string { return "Go to the next level"; },
         .execute = [](EventContext& context, auto&, auto&, auto&) { context.pending = GoToTransition{NextFrame{}}; }},
        {.id = "storyboard.previousFrame",
         .order = 20,
         .name = "Previous level",
         .help = "Goes back to the level before.",
         .column = "storyboard",
         .describe = [](auto&, auto&) -> std::string { return "Go to the previous level"; },
         .execute = [](EventContext& context, auto&, auto&, auto&) { context.pending = GoToTransition{PreviousFrame{}}; }},
        {.id = "storyboard.restartFrame",
         .order = 30,
         .name = "Restart this level",
         .help = "Starts this level again from the beginning. Score and lives stay the same.",
         .column = "storyboard",
         .mode = CatalogueMode::Simple,
         .describe = [](auto&, auto&) -> std::string { return "Restart this level"; },
         .execute = [](EventContext& context, auto&, auto&, auto&) { context.pending = GoToTransition{RestartFrame{}}; }},
        {.id = "storyboard.jumpToFrame",
         .order = 40,
         .name = "Jump to a level",
         .help = "Goes straight to any level you choose.",
         .column = "storyboard",
         .mode = CatalogueMode::Simple,
         .params = paramList({{"frame", frame()}}),
         .describe = [](auto& p, auto& d) -> std::string { return "Jump to " + frameText(p, "frame", d); },
         .execute =
             [](EventContext& context, auto&, auto& p, auto&) {
                 // A missing "frame" parameter, or one of another kind, makes paramAs yield null,
                 // so nothing is requested and a change already pending from this tick stays. The
                 // target may be a named level or a special one such as RestartFrame.
                 if (const auto* frame = paramAs<FrameRefParam>(p, "frame")) context.pending = GoToTransition{frame->target};
             }},
        {.id = "storyboard.restartGame",
         .order = 50,
         .name = "Restart the game",
         .help = "Starts the whole game again from level 1, with the score and lives reset.",
         .column = "storyboard",
         .mode = CatalogueMode::Simple,
         .describe = [](auto&, auto&) -> std::string { return "Restart the whole game"; },
         .execute = [](EventContext& context, auto&, auto&, auto&) { context.pending = RestartGameTransition{}; }},
        {.id = "storyboard.scrollFollow",
         .order = 750,
         .name = "Make the screen follow an object",
         .help = "In a level bigger than the screen, the screen slides along to keep this object in the middle.",
         .column = "storyboard",
         .mode = CatalogueMode::Simple,
         .params = paramList({{"object", spriteObject("Follow")},
                              {"axes", choice("Scroll", {{"both", "Across and up/down"},
                                                         {"x", "Only across"},
                                                         {"y", "Only up and down"}})}}),
         .describe = [](auto& p, auto& d) -> std::string {
             // A missing choice reads as "both".
             const std::string axes = choiceOf(p, "axes", "both");
             // Any word other than "x" or "y" adds nothing, so unknown words read like "both".
             const char* which = axes == "x" ? " (only across)" : axes == "y" ? " (only up and down)" : "";
             return "Make the screen follow " + objectText(p, "object", d) + which;
         },
         .execute =
             [](EventContext& context, auto&, auto& p, auto&) {
                 // Replaces any earlier follow target; a missing object parameter leaves whatever
                 // objectRefOf returns for it.
                 context.scene.follow = objectRefOf(p, "object");
                 // A word that fromWord cannot read falls back to Both, so the screen still
                 // follows on both axes.
                 context.scene.followAxes = fromWord<FollowAxes>(choiceOf(p, "axes", "both")).value_or(FollowAxes::Both);
                 // Recomputed here so the screen moves in the same tick the target is chosen.
                 context.scene.updateScroll();
             }},
        {.id = "storyboard.scrollStop",
         .order = 760,
         .name = "Stop the screen following",
         .help = "The screen stays where it is and stops following.",
         .column = "storyboard",
         .describe = [](auto&, auto&) -> std::string { return "Stop the screen following anything"; },
         .execute = [](EventContext& context, auto&, auto&, auto&) { context.scene.follow.reset(); }},
        {.id = "storyboard.scrollTo",
         .order = 770,
         .name = "Move the screen to a spot",
         .help = "Moves the screen straight to a spot in the level. It stops following anything.",
         .column = "storyboard",
         .params = paramList({{"x", number("Across (middle of the screen)", 320)},
                              {"y", number("Down (middle of the screen)", 240)}}),
         .describe = [](auto& p, auto& d) -> std::string {
             return "Move the screen so " + exprText(p, "x", d) + ", " + exprText(p, "y", d) + " is in the middle";
         },
         .execute =
             [](EventContext& context, auto&, auto& p, auto&) {
                 // Both coordinates are evaluated in the context of this tick before anything in
                 // the scene changes.
                 const double x = evalNumber(p, "x", context);
                 const double y = evalNumber(p, "y", context);
                 // Following stops first, as the help text promises, so a followed object does not
                 // pull the screen away from the chosen spot.
                 context.scene.follow.reset();
                 context.scene.scrollTo(x, y);
             }},
    };
    // The family's conditions stay empty.
    return family;
}

}  // namespace marzipod
