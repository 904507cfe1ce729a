// Dungeon Key: a top-down maze laid out from a map of 32-pixel cells. The
// hero collects gems, finds the key and leaves through the door while the
// ghosts close in.

#include <array>

#include "model/defaults.hpp"
#include "sample_builder.hpp"
#include "sample_games.hpp"

namespace marzipod {

namespace {

using namespace samples;

constexpr double cellSize = 32;

// # a wall, H the hero, K the key, D the door, * a gem, G a ghost; walls
// stand on a cell's top-left corner, the others as each says below.
constexpr std::array<std::string_view, 15> dungeonRows = {
    "####################",
    "#*.......##.......K#",
    "#H.......##........#",
    "#..######..######..#",
    "#..######..######..#",
    "#..##..........##..#",
    "#..##*....G....##..#",
    "#......######......#",
    "#......######...*..#",
    "#..##..........##..#",
    "#..##..G.......##..#",
    "#..######..######..#",
    "#..................#",
    "#*................D#",
    "####################",
};

}  // namespace

Project buildDungeonKey() {
    SampleBuilder b("Dungeon Key");
    const std::string hero = b.fromLibrary("topdown-hero");
    const std::string wall = b.fromLibrary("dungeonfloor", [](ObjectType& type) { type.name = "Wall"; });
    const std::string key = b.fromLibrary("key");
    const std::string door = b.fromLibrary("door");
    const std::string gem = b.fromLibrary("gem");
    const std::string ghost = b.fromLibrary("ghost", [&](ObjectType& type) {
        std::get<ActiveType>(type.fields).movement = FollowMovement{hero, 12, 170};
    });
    const std::string torch = b.fromLibrary("torch");
    auto counter = [&](std::string name, std::string label, double max) {
        return b.builtin(ObjectKind::Counter, [&](ObjectType& type) {
            type.name = std::move(name);
            CounterType& fields = std::get<CounterType>(type.fields);
            fields.label = std::move(label);
            fields.min = 0;
            fields.max = max;
        });
    };
    const std::string gems = counter("Gems", "Gems: ", 99);
    const std::string keys = counter("Keys", "Keys: ", 9);
    const std::string lives = b.builtin(ObjectKind::Lives);
    const std::string escaped = b.text("You Escaped", "You escaped!", false, centredText("#ffec27", 48));
    const std::string locked = b.text("Locked", "The door is locked. Find the key!", false, centredText("#ffffff", 18));
    const std::string coinSound = b.sound("Coin");
    const std::string powerUp = b.sound("Power up");
    const std::string loseSound = b.sound("Lose");

    const LevelIndex level = b.level("Level 1", [](Frame& frame) {
        frame.backgroundColor = "#2a211c";
        frame.gravity = GravitySettings{50, GravityDirection::Off};
    });
    double startX = 0, startY = 0;
    for (std::size_t r = 0; r < dungeonRows.size(); ++r) {
        for (std::size_t c = 0; c < dungeonRows[r].size(); ++c) {
            const double x = static_cast<double>(c) * cellSize, y = static_cast<double>(r) * cellSize;
            const double middle = cellSize / 2;
            switch (dungeonRows[r][c]) {
                case '#': b.place(level, wall, x, y); break;
                case 'H':
                    // The hero is bigger than a cell, so at the cell's centre
                    // it would overlap the wall beside it, and a hero that
                    // starts in a wall walks through every wall. It starts
                    // one cell along instead, on a corner between open cells,
                    // clear of the walls and of the gem above.
                    startX = x + 2 * cellSize, startY = y;
                    b.place(level, hero, startX, startY);
                    break;
                case 'K': b.place(level, key, x, y + 16); break;
                case 'D': b.place(level, door, x + 4, y - 8); break;
                case '*': b.place(level, gem, x + middle, y + middle); break;
                case 'G': b.place(level, ghost, x + 16, y); break;
                default: break;
            }
        }
    }
    b.place(level, torch, 48, 360);
    b.place(level, torch, 592, 136);
    b.place(level, gems, 8, 4);
    b.place(level, keys, 200, 4);
    b.place(level, lives, 500, 4);
    b.place(level, escaped, 0, 200);
    b.place(level, locked, 0, 240);

    auto play = [](const std::string& sound) { return action("sound.play", std::nullopt, {{"sound", soundRef(sound)}}); };
    auto keysHeld = [&](Comparison op) {
        return condition("counter.compare", keys, {{"op", comparison(op)}, {"value", number(0)}});
    };

    b.event(level, {condition("active.collidesWith", hero, {{"other", objectRef(gem)}})},
            {action("active.destroy", gem), action("counter.add", gems, {{"value", number(1)}}),
             action("player.addScore", std::nullopt, {{"value", number(10)}}), play(coinSound)});
    b.event(level, {condition("active.collidesWith", hero, {{"other", objectRef(key)}})},
            {action("active.destroy", key), action("counter.add", keys, {{"value", number(1)}}), play(powerUp)});
    // Without a key the door pushes the hero back out, a little to the left.
    const ExpressionPtr leftOfHero =
        makeExpression(BinaryExpr{BinaryOperator::Subtract, makeExpression(ObjectExpr{hero, ObjectProperty::X, {}}),
                                  numberExpression(6)});
    b.event(level, {condition("active.overlapsObject", hero, {{"other", objectRef(door)}}), keysHeld(Comparison::Equal)},
            {action("active.stop", hero), action("active.setX", hero, {{"value", ExprParam{leftOfHero}}}),
             action("active.show", locked)});
    b.event(level, {condition("active.collidesWith", hero, {{"other", objectRef(door)}}), keysHeld(Comparison::Greater)},
            {action("active.changeAnimation", door, {{"animation", animationName("open")}}),
             action("active.show", escaped), action("active.hide", locked), action("active.stop", hero),
             action("active.stop", ghost), play(powerUp)});
    b.event(level, {condition("active.collidesWith", ghost, {{"other", objectRef(hero)}})},
            {action("player.subLives", std::nullopt, {{"value", number(1)}}),
             action("active.setPosition", hero, {{"pos", position(startX, startY)}}),
             action("active.flash", hero, {{"seconds", number(1.5)}}), play(loseSound)});
    b.event(level, {condition("player.compareLives", std::nullopt, {{"op", comparison(Comparison::Equal)}, {"n", number(0)}})},
            {action("storyboard.restartGame", std::nullopt)});

    b.tidyLayers(level);
    return std::move(b.project);
}

}  // namespace marzipod
