// The "player." and "player2." rows: score, lives and fire keys of both
// players, and player 1's controls switched off and on.

#include <algorithm>

#include "events/catalogue/catalogue_rows.hpp"
#include "events/catalogue/families.hpp"
#include "model/model_queries.hpp"

namespace marzipod {

using namespace catalogue;

namespace {

bool compareWith(EventContext& context, double value, const Params& params) {
    return compareNumbers(value, comparisonOf(params, "op"), evalNumber(params, "n", context));
}

// Player 2's keys: their own in a two-player game, player 1's otherwise.
const Controls& playerTwoKeys(const EventContext& context) { return controlsFor(context.project, 2); }

}  // namespace

CatalogueFamily playerFamily() {
    CatalogueFamily family;
    family.conditions = {
        {.id = "player.compareScore",
         .name = "Compare the score",
         .help = "Checks the score, for example \"score is 100 or more\".",
         .column = "player",
         .params = paramList({{"op", compare()}, {"n", number("Score", 0)}}),
         .describe = [](auto& p, auto& d) -> std::string { return "Score " + opWords(p, "op") + " " + exprText(p, "n", d); },
         .evaluate = [](EventContext& context, auto&, auto& p, auto&) { return compareWith(context, context.globals.score, p); }},
        {.id = "player.compareLives",
         .name = "Compare the number of lives",
         .help = "Checks how many lives are left. \"Lives = 0\" usually means game over.",
         .column = "player",
         .params = paramList({{"op", compare()}, {"n", number("Lives", 0)}}),
         .describe = [](auto& p, auto& d) -> std::string {
             return "Number of lives " + opWords(p, "op") + " " + exprText(p, "n", d);
         },
         .evaluate = [](EventContext& context, auto&, auto& p, auto&) { return compareWith(context, context.globals.lives, p); }},
        {.id = "player.pressedFire1",
         .name = "Player presses Fire 1",
         .help = "True once when the player presses the Fire 1 key (Space).",
         .column = "player",
         .triggered = true,
         .describe = [](auto&, auto&) -> std::string { return "Player presses Fire 1"; },
         .evaluate = [](EventContext& context, auto&, auto&, auto&) { return context.input.pressed(context.controls.fire1); }},
        {.id = "player.pressedFire2",
         .name = "Player presses Fire 2",
         .help = "True once when the player presses the Fire 2 key (Shift).",
         .column = "player",
         .triggered = true,
         .describe = [](auto&, auto&) -> std::string { return "Player presses Fire 2"; },
         .evaluate = [](EventContext& context, auto&, auto&, auto&) { return context.input.pressed(context.controls.fire2); }},
    };
    family.actions = {
        {.id = "player.setScore",
         .name = "Set score",
         .help = "Changes the score to a number.",
         .column = "player",
         .menu = "Score",
         .params = paramList({{"value", number("Score", 0)}}),
         .describe = [](auto& p, auto& d) -> std::string { return "Set score to " + exprText(p, "value", d); },
         .execute = [](EventContext& context, auto&, auto& p, auto&) { context.globals.score = evalNumber(p, "value", context); }},
        {.id = "player.addScore",
         .name = "Add to score",
         .help = "Adds points to the score.",
         .column = "player",
         .menu = "Score",
         .params = paramList({{"value", number("Add", 10)}}),
         .describe = [](auto& p, auto& d) -> std::string { return "Add " + exprText(p, "value", d) + " to score"; },
         .execute = [](EventContext& context, auto&, auto& p, auto&) { context.globals.score += evalNumber(p, "value", context); }},
        {.id = "player.subScore",
         .name = "Subtract from score",
         .help = "Takes points away from the score.",
         .column = "player",
         .menu = "Score",
         .params = paramList({{"value", number("Subtract", 10)}}),
         .describe = [](auto& p, auto& d) -> std::string { return "Subtract " + exprText(p, "value", d) + " from score"; },
         .execute = [](EventContext& context, auto&, auto& p, auto&) { context.globals.score -= evalNumber(p, "value", context); }},
        {.id = "player.setLives",
         .name = "Set number of lives",
         .help = "Changes the number of lives.",
         .column = "player",
         .menu = "Lives",
         .params = paramList({{"value", number("Lives", 3)}}),
         .describe = [](auto& p, auto& d) -> std::string { return "Set lives to " + exprText(p, "value", d); },
         .execute = [](EventContext& context, auto&, auto& p, auto&) { context.globals.lives = evalNumber(p, "value", context); }},
        {.id = "player.addLives",
         .name = "Add lives",
         .help = "Gives the player extra lives.",
         .column = "player",
         .menu = "Lives",
         .params = paramList({{"value", number("Add", 1)}}),
         .describe = [](auto& p, auto& d) -> std::string { return "Add " + exprText(p, "value", d) + " to lives"; },
         .execute = [](EventContext& context, auto&, auto& p, auto&) { context.globals.lives += evalNumber(p, "value", context); }},
        // Player 1's lives never go below 0 through this action.
        {.id = "player.subLives",
         .name = "Subtract lives",
         .help = "Takes lives away. Check \"lives = 0\" in another event to end the game.",
         .column = "player",
         .menu = "Lives",
         .params = paramList({{"value", number("Subtract", 1)}}),
         .describe = [](auto& p, auto& d) -> std::string { return "Subtract " + exprText(p, "value", d) + " from lives"; },
         .execute =
             [](EventContext& context, auto&, auto& p, auto&) {
                 const double left = context.globals.lives - evalNumber(p, "value", context);
                 context.globals.lives = left > 0 ? left : 0;
             }},
        {.id = "player.controlsOff",
         .name = "Switch off the player's controls",
         .help = "The player can't move their character (handy for cutscenes). Everything else keeps going.",
         .column = "player",
         .describe = [](auto&, auto&) -> std::string { return "Switch off the player's controls"; },
         .execute = [](EventContext& context, auto&, auto&, auto&) { context.scene.controlsOff = true; }},
        {.id = "player.controlsOn",
         .name = "Switch the player's controls back on",
         .help = "Gives the player back control of their character.",
         .column = "player",
         .describe = [](auto&, auto&) -> std::string { return "Switch the player's controls back on"; },
         .execute = [](EventContext& context, auto&, auto&, auto&) { context.scene.controlsOff = false; }},
    };
    return family;
}

CatalogueFamily player2Family() {
    CatalogueFamily family;
    family.conditions = {
        {.id = "player2.compareScore",
         .name = "Compare player 2's score",
         .help = "Checks player 2's score, in a two-player game.",
         .column = "player2",
         .mode = CatalogueMode::Simple,
         .params = paramList({{"op", compare()}, {"n", number("Score", 0)}}),
         .describe = [](auto& p, auto& d) -> std::string {
             return "Player 2's score " + opWords(p, "op") + " " + exprText(p, "n", d);
         },
         .evaluate = [](EventContext& context, auto&, auto& p, auto&) { return compareWith(context, context.globals.score2, p); }},
        {.id = "player2.compareLives",
         .name = "Compare player 2's lives",
         .help = "Checks how many lives player 2 has left.",
         .column = "player2",
         .mode = CatalogueMode::Simple,
         .params = paramList({{"op", compare()}, {"n", number("Lives", 0)}}),
         .describe = [](auto& p, auto& d) -> std::string {
             return "Player 2's lives " + opWords(p, "op") + " " + exprText(p, "n", d);
         },
         .evaluate = [](EventContext& context, auto&, auto& p, auto&) { return compareWith(context, context.globals.lives2, p); }},
        {.id = "player2.pressedFire1",
         .name = "Player 2 presses Fire 1",
         .help = "True once when player 2 presses their Fire 1 key (Q unless you change it).",
         .column = "player2",
         .mode = CatalogueMode::Simple,
         .triggered = true,
         .describe = [](auto&, auto&) -> std::string { return "Player 2 presses Fire 1"; },
         .evaluate = [](EventContext& context, auto&, auto&, auto&) { return context.input.pressed(playerTwoKeys(context).fire1); }},
        {.id = "player2.pressedFire2",
         .name = "Player 2 presses Fire 2",
         .help = "True once when player 2 presses their Fire 2 key (E unless you change it).",
         .column = "player2",
         .mode = CatalogueMode::Simple,
         .triggered = true,
         .describe = [](auto&, auto&) -> std::string { return "Player 2 presses Fire 2"; },
         .evaluate = [](EventContext& context, auto&, auto&, auto&) { return context.input.pressed(playerTwoKeys(context).fire2); }},
    };
    family.actions = {
        {.id = "player2.setScore",
         .name = "Set player 2's score",
         .help = "Changes player 2's score.",
         .column = "player2",
         .menu = "Score",
         .mode = CatalogueMode::Simple,
         .params = paramList({{"value", number("Value", 10)}}),
         .describe = [](auto& p, auto& d) -> std::string { return "Set player 2's score to " + exprText(p, "value", d); },
         .execute = [](EventContext& context, auto&, auto& p, auto&) { context.globals.score2 = evalNumber(p, "value", context); }},
        {.id = "player2.addScore",
         .name = "Add to player 2's score",
         .help = "Adds points to player 2's score.",
         .column = "player2",
         .menu = "Score",
         .mode = CatalogueMode::Simple,
         .params = paramList({{"value", number("How many", 10)}}),
         .describe = [](auto& p, auto& d) -> std::string { return "Add " + exprText(p, "value", d) + " to player 2's score"; },
         .execute = [](EventContext& context, auto&, auto& p, auto&) { context.globals.score2 += evalNumber(p, "value", context); }},
        {.id = "player2.subScore",
         .name = "Take away from player 2's score",
         .help = "Takes points away from player 2's score.",
         .column = "player2",
         .menu = "Score",
         .mode = CatalogueMode::Simple,
         .params = paramList({{"value", number("How many", 10)}}),
         .describe = [](auto& p, auto& d) -> std::string { return "Take " + exprText(p, "value", d) + " from player 2's score"; },
         .execute = [](EventContext& context, auto&, auto& p, auto&) { context.globals.score2 -= evalNumber(p, "value", context); }},
        {.id = "player2.setLives",
         .name = "Set player 2's lives",
         .help = "Changes how many lives player 2 has.",
         .column = "player2",
         .menu = "Lives",
         .mode = CatalogueMode::Simple,
         .params = paramList({{"value", number("Value", 1)}}),
         .describe = [](auto& p, auto& d) -> std::string { return "Set player 2's lives to " + exprText(p, "value", d); },
         .execute = [](EventContext& context, auto&, auto& p, auto&) { context.globals.lives2 = evalNumber(p, "value", context); }},
        {.id = "player2.addLives",
         .name = "Add to player 2's lives",
         .help = "Gives player 2 extra lives.",
         .column = "player2",
         .menu = "Lives",
         .mode = CatalogueMode::Simple,
         .params = paramList({{"value", number("How many", 1)}}),
         .describe = [](auto& p, auto& d) -> std::string { return "Add " + exprText(p, "value", d) + " to player 2's lives"; },
         .execute = [](EventContext& context, auto&, auto& p, auto&) { context.globals.lives2 += evalNumber(p, "value", context); }},
        // Unlike player 1's, player 2's lives may go below 0.
        {.id = "player2.subLives",
         .name = "Take away from player 2's lives",
         .help = "Takes lives away from player 2.",
         .column = "player2",
         .menu = "Lives",
         .mode = CatalogueMode::Simple,
         .params = paramList({{"value", number("How many", 1)}}),
         .describe = [](auto& p, auto& d) -> std::string { return "Take " + exprText(p, "value", d) + " from player 2's lives"; },
         .execute = [](EventContext& context, auto&, auto& p, auto&) { context.globals.lives2 -= evalNumber(p, "value", context); }},
    };
    return family;
}

}  // namespace marzipod
