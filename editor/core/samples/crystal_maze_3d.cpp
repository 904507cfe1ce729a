// Crystal Maze 3D: a first-person maze drawn from a map of letters. The
// player collects crystals, finds the key that opens the locked door, and
// must not be caught by the ghosts that chase whoever they can see.

#include <array>
#include <map>

#include "model/defaults.hpp"
#include "sample_builder.hpp"
#include "sample_games.hpp"

namespace marzipod {

namespace {

using namespace samples;

// # Grey Stone, B Red Brick, D Wooden Door, L Locked Door; P the player,
// C crystals, g ghosts, K the key, T a torch, E the exit.
constexpr std::array<std::string_view, 15> mazeRows = {
    "####################",
    "#P...#......#......#",
    "#....D......D..C...#",
    "#....#..g...#......#",
    "###D######.#####D###",
    "#......B.....B.....#",
    "#..C...B..T..B..C..#",
    "#......D.....D.....#",
    "#......B..g..B.....#",
    "####.#####.#####.###",
    "#....#.........#...#",
    "#.C..#....K....#.C.#",
    "#....#.........L...#",
    "#....#.........#.E.#",
    "####################",
};

}  // namespace

// The object types, sounds and wall legend are registered first. level3d then builds the level
// from mazeRows and calls the placement callback for the cells it reports. The display and text
// objects are placed next, followed by the rules. The rules come after level3d, so the ghost rule
// can read the start position the callback recorded.
Project buildCrystalMaze3d() {
    SampleBuilder b("Crystal Maze 3D");
    // The library hero is renamed Player and given first-person movement.
    const std::string player = b.fromLibrary("hero", [](ObjectType& type) {
        type.name = "Player";
        std::get<ActiveType>(type.fields).movement = FirstPersonMovement{35, 45, true};
    });
    const std::string crystal = b.fromLibrary("crystal");
    const std::string key = b.fromLibrary("key");
    const std::string torch = b.fromLibrary("torch");
    // The ghosts follow the player's id, which is already assigned by this point.
    const std::string ghost = b.fromLibrary("ghost", [&](ObjectType& type) {
        std::get<ActiveType>(type.fields).movement = FollowMovement{player, 10, 260};
    });
    const std::string exit = b.fromLibrary("flag", [](ObjectType& type) { type.name = "Exit"; });
    const std::string score = b.builtin(ObjectKind::Score);
    const std::string lives = b.builtin(ObjectKind::Lives);
    // The Keys counter is held between 0 and 9. Only the key rule changes it.
    const std::string keys = b.builtin(ObjectKind::Counter, [](ObjectType& type) {
        type.name = "Keys";
        CounterType& counter = std::get<CounterType>(type.fields);
        counter.label = "Keys: ";
        counter.min = 0;
        counter.max = 9;
    });
    const std::string hint = b.text("Hint", "Collect the crystals, find the key and escape! Space opens doors.", true,
                                  centredText("#ffffff", 16));
    const std::string escaped = b.text("You Escaped", "You escaped!", false, centredText("#ffec27", 48));
    const std::string notYet = b.text("Not Yet", "Collect every crystal first!", false, centredText("#ff77a8", 22));
    const std::string coinSound = b.sound("Coin");
    const std::string powerUp = b.sound("Power up");
    const std::string powerDown = b.sound("Power down");
    const std::string doorSound = b.sound("Door");
    const std::string winSound = b.sound("Win");
    // Wall letters map to wall types by name. Cells that appear neither here nor in things are
    // left to level3d.
    const std::map<char, std::string> legend = {
        {'#', b.wall("stone")}, {'B', b.wall("brick")}, {'D', b.wall("wooddoor")}, {'L', b.wall("lockeddoor")}};

    // These stay at 0,0 unless the callback meets a 'P' cell, which records the player's
    // coordinates there.
    double startX = 0, startY = 0;
    const std::map<char, std::string> things = {{'P', player}, {'C', crystal}, {'g', ghost},
                                                {'K', key},    {'T', torch},   {'E', exit}};
    const LevelIndex level = b.level3d(
        "Crystal Maze", mazeRows, legend,
        [&](LevelIndex at, char cell, double x, double y) {
            auto thing = things.find(cell);
            // Cells that are not in things, such as '.', place nothing.
            if (thing == things.end()) return;
            b.place(at, thing->second, x, y);
            // The comma operator makes both assignments happen under the if.
            if (cell == 'P') startX = x, startY = y;
        },
        [&](Frame& frame) { frame.camera = player; });
    b.place(level, score, 8, 8);
    b.place(level, keys, 250, 8);
    b.place(level, lives, 520, 8);
    b.place(level, hint, 0, 372);
    b.place(level, escaped, 0, 160);
    b.place(level, notYet, 0, 220);

    auto play = [](const std::string& sound) { return action("sound.play", std::nullopt, {{"sound", soundRef(sound)}}); };
    // The crystal count is always compared with 0. Equal means every crystal is gone, and Greater
    // means some remain.
    auto crystalsLeft = [&](Comparison op) {
        return condition("active.countIs", crystal, {{"op", comparison(op)}, {"n", number(0)}});
    };

    b.event(level, {condition("active.collidesWith", player, {{"other", objectRef(crystal)}})},
            {action("active.destroy", crystal), action("player.addScore", std::nullopt, {{"value", number(10)}}),
             play(coinSound)});
    b.event(level, {condition("active.collidesWith", player, {{"other", objectRef(key)}})},
            {action("active.destroy", key), action("counter.add", keys, {{"value", number(1)}}), play(powerUp)});
    // Space opens a door only while Keys is above 0, so doors stay shut until the key is picked
    // up.
    b.event(level,
            {condition("keyboard.uponPressing", std::nullopt, {{"key", keyCode("Space")}}),
             condition("counter.compare", keys, {{"op", comparison(Comparison::Greater)}, {"value", number(0)}})},
            {action("view3d.openDoor", player)});
    b.event(level, {condition("view3d.doorOpened", std::nullopt)}, {play(doorSound)});
    // These two events are complements. A ghost starts moving while it can see the player and
    // stops as soon as it cannot.
    b.event(level, {condition("view3d.canSee", ghost, {{"other", objectRef(player)}})}, {action("active.start", ghost)});
    b.event(level, {notCondition("view3d.canSee", ghost, {{"other", objectRef(player)}})}, {action("active.stop", ghost)});
    // When a ghost catches the player, the player loses a life and is sent back to the 'P' cell.
    // position(startX, startY) is built after level3d has run, so it holds that cell's
    // coordinates.
    b.event(level, {condition("active.collidesWith", ghost, {{"other", objectRef(player)}})},
            {action("player.subLives", std::nullopt, {{"value", number(1)}}),
             action("active.setPosition", player, {{"pos", position(startX, startY)}}),
             action("system.shakeScreen", std::nullopt, {{"strength", number(10)}, {"seconds", number(0.5)}}),
             play(powerDown)});
    b.event(level, {condition("player.compareLives", std::nullopt, {{"op", comparison(Comparison::Equal)}, {"n", number(0)}})},
            {action("storyboard.restartGame", std::nullopt)});
    // The exit with no crystals left is the win: the You Escaped text shows, the hint hides and
    // the player stops.
    b.event(level, {condition("active.collidesWith", player, {{"other", objectRef(exit)}}), crystalsLeft(Comparison::Equal)},
            {action("active.show", escaped), action("active.hide", hint), action("active.stop", player), play(winSound)});
    // Reaching the exit while crystals remain only shows and flashes the Not Yet text for 2
    // seconds.
    b.event(level,
            {condition("active.collidesWith", player, {{"other", objectRef(exit)}}), crystalsLeft(Comparison::Greater)},
            {action("active.show", notYet), action("active.flash", notYet, {{"seconds", number(2)}})});

    b.tidyLayers(level);
    return std::move(b.project);
}

}  // namespace marzipod
