// The "player." and "player2." rows: score, lives and fire keys of both
// players from one table, and player 1's controls switched off and on.

#include <array>
#include <string>

#include "events/catalogue/catalogue_rows.hpp"
#include "events/catalogue/families.hpp"
#include "model/model_queries.hpp"

namespace marzipod {

using namespace catalogue;

namespace {

// What sets one player's rows apart: where their numbers and keys are, and
// the words their sentences use.
struct Player {
    const char* family;           // id prefix and column
    int conditionsAt, actionsAt;  // order of the first condition and the first action; the others follow 10 apart
    // Pointer to the Globals field holding this player's score. Rows reach it with
    // context.globals.*score, so both players share one set of row code.
    double Globals::*score;
    double Globals::*lives;
    // Picks which Controls the fire conditions read; called on each evaluation with the current
    // context.
    const Controls& (*keys)(const EventContext& context);
    bool livesStopAtZero;  // "subtract lives" never goes below 0
    // Opens the compare sentences, before the comparison words from opWords.
    const char* scoreIs;   // sentence openings: "Score is 3"
    const char* livesIs;
    const char* scoreName;  // "Add 1 to score"
    const char* livesName;
    const char* take;     // "Subtract 1 from score"
    const char* presses;  // "Player presses Fire 1"
};

// Player 1 always reads the context's own controls.
const Controls& playerOneKeys(const EventContext& context) { return context.controls; }
// Player 2's keys: their own in a two-player game, player 1's otherwise.
const Controls& playerTwoKeys(const EventContext& context) { return controlsFor(context.project, 2); }

// Index 0 is player 1 and index 1 is player 2, matching either<P>. Player 1's conditions take
// orders 130 to 160 and its actions 110 to 160; player 2's take 760 to 790 and 1030 to 1080. Only
// player 1's lives stop at 0.
constexpr std::array<Player, 2> players = {{
    {"player", 130, 110, &Globals::score, &Globals::lives, &playerOneKeys, true, "Score", "Number of lives", "score",
     "lives", "Subtract", "Player presses"},
    {"player2", 760, 1030, &Globals::score2, &Globals::lives2, &playerTwoKeys, false, "Player 2's score",
     "Player 2's lives", "player 2's score", "player 2's lives", "Take", "Player 2 presses"},
}};

// Where the players' rows differ beyond the words above: player 1's first.
template <std::size_t P, typename T>
T either(T one, T two) {
    // P is fixed at compile time, so each row gets one of the two values. Both arguments are still
    // built, which is why non-string values such as number(...) or modes can be passed as well.
    return P == 0 ? one : two;
}

// Evaluates "n" without a pick context, since score and lives belong to no picked instance.
bool compareWith(EventContext& context, double value, const Params& params) {
    return compareNumbers(value, comparisonOf(params, "op"), evalNumber(params, "n", context));
}

template <std::size_t P>
std::string idOf(const char* name) {
    // Joins the family and the row name, for example "player.addScore" or "player2.addScore".
    return std::string(players[P].family) + "." + name;
}

template <std::size_t P>
CatalogueFamily playerRows() {
    // The lambdas below are captureless, so they index players[P] directly instead of using this
    // reference.
    constexpr const Player& player = players[P];
    // Each row sets its column to the family name itself, because these rows do not pass through
    // offeredFor.
    const std::string column = player.family;
    CatalogueFamily family;
    family.conditions = {
        {.id = idOf<P>("compareScore"),
         .order = player.conditionsAt,
         .name = either<P>("Compare the score", "Compare player 2's score"),
         .help = either<P>("Checks the score, for example \"score is 100 or more\".",
                           "Checks player 2's score, in a two-player game."),
         .column = column,
         .mode = CatalogueMode::Simple,
         .params = paramList({{"op", compare()}, {"n", number("Score", 0)}}),
         .describe = [](auto& p, auto& d) -> std::string {
             // For player 2 this reads "Player 2's score is ...".
             return std::string(players[P].scoreIs) + " " + opWords(p, "op") + " " + exprText(p, "n", d);
         },
         .evaluate = [](EventContext& context, auto&, auto& p, auto&) {
             // The object and condition arguments are ignored, so this condition checks a global
             // number and narrows no picks.
             return compareWith(context, context.globals.*players[P].score, p);
         }},
        {.id = idOf<P>("compareLives"),
         .order = player.conditionsAt + 10,
         .name = either<P>("Compare the number of lives", "Compare player 2's lives"),
         .help = either<P>("Checks how many lives are left. \"Lives = 0\" usually means game over.",
                           "Checks how many lives player 2 has left."),
         .column = column,
         .mode = CatalogueMode::Simple,
         .params = paramList({{"op", compare()}, {"n", number("Lives", 0)}}),
         .describe = [](auto& p, auto& d) -> std::string {
             return std::string(players[P].livesIs) + " " + opWords(p, "op") + " " + exprText(p, "n", d);
         },
         .evaluate = [](EventContext& context, auto&, auto& p, auto&) {
             return compareWith(context, context.globals.*players[P].lives, p);
         }},
        {.id = idOf<P>("pressedFire1"),
         .order = player.conditionsAt + 20,
         .name = std::string(player.presses) + " Fire 1",
         .help = either<P>("True once when the player presses the Fire 1 key (Space).",
                           "True once when player 2 presses their Fire 1 key (Q unless you change it)."),
         .column = column,
         .mode = CatalogueMode::Simple,
         .triggered = true,
         .describe = [](auto&, auto&) -> std::string { return std::string(players[P].presses) + " Fire 1"; },
         .evaluate = [](EventContext& context, auto&, auto&, auto&) {
             // True only on a tick in which the key is pressed, as the row's triggered flag marks.
             return context.input.pressed(players[P].keys(context).fire1);
         }},
        {.id = idOf<P>("pressedFire2"),
         .order = player.conditionsAt + 30,
         .name = std::string(player.presses) + " Fire 2",
         .help = either<P>("True once when the player presses the Fire 2 key (Shift).",
                           "True once when player 2 presses their Fire 2 key (E unless you change it)."),
         .column = column,
         .mode = either<P>(CatalogueMode::Advanced, CatalogueMode::Simple),
         .triggered = true,
         .describe = [](auto&, auto&) -> std::string { return std::string(players[P].presses) + " Fire 2"; },
         .evaluate = [](EventContext& context, auto&, auto&, auto&) {
             // Same as Fire 1 but on fire2. The row is Advanced for player 1 and Simple for player
             // 2.
             return context.input.pressed(players[P].keys(context).fire2);
         }},
    };
    family.actions = {
        {.id = idOf<P>("setScore"),
         .order = player.actionsAt,
         .name = std::string("Set ") + player.scoreName,
         .help = either<P>("Changes the score to a number.", "Changes player 2's score."),
         .column = column,
         .menu = "Score",
         .mode = either<P>(CatalogueMode::Advanced, CatalogueMode::Simple),
         .params = paramList({{"value", either<P>(number("Score", 0), number("Value", 10))}}),
         .describe = [](auto& p, auto& d) -> std::string {
             return std::string("Set ") + players[P].scoreName + " to " + exprText(p, "value", d);
         },
         .execute = [](EventContext& context, auto&, auto& p, auto&) {
             // Stored as evaluated, with no limits; any score, including a negative one, is
             // allowed.
             context.globals.*players[P].score = evalNumber(p, "value", context);
         }},
        {.id = idOf<P>("addScore"),
         .order = player.actionsAt + 10,
         .name = std::string("Add to ") + player.scoreName,
         .help = either<P>("Adds points to the score.", "Adds points to player 2's score."),
         .column = column,
         .menu = "Score",
         .mode = CatalogueMode::Simple,
         .params = paramList({{"value", number(either<P>("Add", "How many"), 10)}}),
         .describe = [](auto& p, auto& d) -> std::string {
             return "Add " + exprText(p, "value", d) + " to " + players[P].scoreName;
         },
         .execute = [](EventContext& context, auto&, auto& p, auto&) {
             // Adds the evaluated number; a negative number lowers the score.
             context.globals.*players[P].score += evalNumber(p, "value", context);
         }},
        {.id = idOf<P>("subScore"),
         .order = player.actionsAt + 20,
         .name = either<P>("Subtract from score", "Take away from player 2's score"),
         .help = either<P>("Takes points away from the score.", "Takes points away from player 2's score."),
         .column = column,
         .menu = "Score",
         .mode = CatalogueMode::Simple,
         .params = paramList({{"value", number(either<P>("Subtract", "How many"), 10)}}),
         .describe = [](auto& p, auto& d) -> std::string {
             return std::string(players[P].take) + " " + exprText(p, "value", d) + " from " + players[P].scoreName;
         },
         .execute = [](EventContext& context, auto&, auto& p, auto&) {
             // The score may go below 0; only lives have a floor, and only for player 1.
             context.globals.*players[P].score -= evalNumber(p, "value", context);
         }},
        {.id = idOf<P>("setLives"),
         .order = player.actionsAt + 30,
         .name = either<P>("Set number of lives", "Set player 2's lives"),
         .help = either<P>("Changes the number of lives.", "Changes how many lives player 2 has."),
         .column = column,
         .menu = "Lives",
         .mode = either<P>(CatalogueMode::Advanced, CatalogueMode::Simple),
         .params = paramList({{"value", either<P>(number("Lives", 3), number("Value", 1))}}),
         .describe = [](auto& p, auto& d) -> std::string {
             return std::string("Set ") + players[P].livesName + " to " + exprText(p, "value", d);
         },
         .execute = [](EventContext& context, auto&, auto& p, auto&) {
             // Set lives is not held at 0 for either player; the floor applies only to the
             // subtract row.
             context.globals.*players[P].lives = evalNumber(p, "value", context);
         }},
        {.id = idOf<P>("addLives"),
         .order = player.actionsAt + 40,
         .name = either<P>("Add lives", "Add to player 2's lives"),
         .help = either<P>("Gives the player extra lives.", "Gives player 2 extra lives."),
         .column = column,
         .menu = "Lives",
         .mode = CatalogueMode::Simple,
         .params = paramList({{"value", number(either<P>("Add", "How many"), 1)}}),
         .describe = [](auto& p, auto& d) -> std::string {
             return "Add " + exprText(p, "value", d) + " to " + players[P].livesName;
         },
         .execute = [](EventContext& context, auto&, auto& p, auto&) {
             context.globals.*players[P].lives += evalNumber(p, "value", context);
         }},
        {.id = idOf<P>("subLives"),
         .order = player.actionsAt + 50,
         .name = either<P>("Subtract lives", "Take away from player 2's lives"),
         .help = either<P>("Takes lives away. Check \"lives = 0\" in another event to end the game.",
                           "Takes lives away from player 2."),
         .column = column,
         .menu = "Lives",
         .mode = CatalogueMode::Simple,
         .params = paramList({{"value", number(either<P>("Subtract", "How many"), 1)}}),
         .describe = [](auto& p, auto& d) -> std::string {
             return std::string(players[P].take) + " " + exprText(p, "value", d) + " from " + players[P].livesName;
         },
         .execute =
             [](EventContext& context, auto&, auto& p, auto&) {
                 double& lives = context.globals.*players[P].lives;
                 const double left = lives - evalNumber(p, "value", context);
                 // With livesStopAtZero, anything not above 0 becomes 0: player 1 with 2 lives
                 // minus 3 gets 0, while player 2 gets -1.
                 lives = !players[P].livesStopAtZero || left > 0 ? left : 0;
             }},
    };
    return family;
}

}  // namespace

// Player 1's family is the shared rows plus the two control switches, which exist only in the
// "player" column.
CatalogueFamily playerFamily() {
    CatalogueFamily family = playerRows<0>();
    family.actions.push_back(
        {.id = "player.controlsOff",
         .order = 850,
         .name = "Switch off the player's controls",
         .help = "The player can't move their character (handy for cutscenes). Everything else keeps going.",
         .column = "player",
         .describe = [](auto&, auto&) -> std::string { return "Switch off the player's controls"; },
         .execute = [](EventContext& context, auto&, auto&, auto&) { context.scene.controlsOff = true; }});
    family.actions.push_back(
        {.id = "player.controlsOn",
         .order = 860,
         .name = "Switch the player's controls back on",
         .help = "Gives the player back control of their character.",
         .column = "player",
         .describe = [](auto&, auto&) -> std::string { return "Switch the player's controls back on"; },
         .execute = [](EventContext& context, auto&, auto&, auto&) { context.scene.controlsOff = false; }});
    return family;
}

// Player 2 gets only the shared score, lives and fire-key rows.
CatalogueFamily player2Family() { return playerRows<1>(); }

}  // namespace marzipod
