// Star Defender: the ship at the bottom fires lasers at blob aliens and
// chasing saucers that two spawners send down from above the level.

#include "model/defaults.hpp"
#include "sample_builder.hpp"
#include "sample_games.hpp"

namespace marzipod {

namespace {

using namespace samples;

// Down-left, direction 22, down, direction 26 and down-right.
constexpr std::int64_t downwards = (1 << 20) | (1 << 22) | (1 << 24) | (1 << 26) | (1 << 28);

}  // namespace

// Each object type is made before any event or placement that names its id, so the ship exists
// before the saucer follows it.
Project buildStarDefender() {
    SampleBuilder b("Star Defender");
    const std::string ship = b.fromLibrary("ship");
    const std::string laser = b.fromLibrary("laser");
    const std::string blob = b.fromLibrary("blob", [](ObjectType& type) {
        // Blobs bounce at speed 12 and never slow down. They start moving at once, in one of the
        // downward directions picked out by the `downwards` bits, with 16 angles and a randomizer
        // of 20.
        BouncingBallMovement movement;
        movement.speed = 12;
        movement.deceleration = 0;
        movement.randomizer = 20;
        movement.angles = 16;
        movement.initialDirections = downwards;
        movement.moveAtStart = true;
        std::get<ActiveType>(type.fields).movement = movement;
    });
    const std::string saucer = b.fromLibrary("saucer", [&](ObjectType& type) {
        // The follow movement takes the ship's type id, which is why the ship is made first.
        std::get<ActiveType>(type.fields).movement = FollowMovement{ship, 14, 0};
    });
    const std::string explosion = b.fromLibrary("explosion");
    // Both spawners share this setup, including the spread of 280; only the name, the type made
    // and the interval differ (aliens every 1200 ms, saucers every 6000 ms).
    auto spawner = [&](std::string name, const std::string& makes, double everyMs) {
        return b.builtin(ObjectKind::Spawner, [&](ObjectType& type) {
            type.name = std::move(name);
            SpawnerType& fields = std::get<SpawnerType>(type.fields);
            fields.spawnTypeId = makes;
            fields.everyMs = everyMs;
            fields.spreadX = 280;
        });
    };
    const std::string alienMaker = spawner("Alien Maker", blob, 1200);
    const std::string saucerMaker = spawner("Saucer Maker", saucer, 6000);
    const std::string score = b.builtin(ObjectKind::Score);
    const std::string lives = b.builtin(ObjectKind::Lives);
    const std::string gameOver = b.text("Game Over", "Game over!", false, centredText("#ff004d", 48));
    const std::string playAgain = b.playAgainButton();
    const std::string jumpSound = b.sound("Jump");
    const std::string explosionSound = b.sound("Explosion");
    const std::string hitSound = b.sound("Hit");

    const LevelIndex level = b.level("Level 1", [](Frame& frame) {
        frame.backgroundColor = "#0b0b1e";
        // The gravity strength is 50 but its direction is Off.
        frame.gravity = GravitySettings{50, GravityDirection::Off};
    });
    b.background(level, "space");
    // Both spawners sit at y -24, above the top of the level, so enemies appear from outside it.
    b.place(level, alienMaker, 320, -24);
    b.place(level, saucerMaker, 320, -24);
    b.place(level, ship, 320, 440);
    b.place(level, score, 8, 8);
    b.place(level, lives, 520, 8);
    b.place(level, gameOver, 0, 170);
    b.place(level, playAgain, 240, 250);

    // A small helper for the repeated "play this sound" action, used by firing, explosions and
    // hits.
    auto play = [](const std::string& sound) { return action("sound.play", std::nullopt, {{"sound", soundRef(sound)}}); };

    // Firing needs the ship to be visible, so once game over hides the ship, Space no longer
    // creates lasers. Each laser starts 24 units above the ship.
    b.event(level,
            {condition("keyboard.uponPressing", std::nullopt, {{"key", keyCode("Space")}}), condition("active.isVisible", ship)},
            {action("create.object", std::nullopt, {{"object", objectRef(laser)}, {"pos", position(0, -24, ship)}}),
             play(jumpSound)});
    // The ship stops at the left and right edges. The laser leaving through the top is destroyed,
    // and blobs bounce off the sides.
    b.event(level, {condition("active.leavesPlayArea", ship, {{"edges", edges(false, false, true, true)}})},
            {action("active.stop", ship)});
    b.event(level, {condition("active.leavesPlayArea", laser, {{"edges", edges(true, false, false, false)}})},
            {action("active.destroy", laser)});
    b.event(level, {condition("active.leavesPlayArea", blob, {{"edges", edges(false, false, true, true)}})},
            {action("active.bounce", blob)});
    // Aliens start above the level, so only those gone out at the bottom go.
    b.event(level,
            {condition("active.isOutsidePlayArea", blob),
             condition("active.compareY", blob, {{"op", comparison(Comparison::Greater)}, {"value", number(480)}})},
            {action("active.destroy", blob)});
    // One event per enemy: a laser hit leaves an explosion where the enemy was, removes the enemy
    // and the laser, and scores 10 for a blob or 50 for a saucer.
    for (const auto& [enemy, points] : {std::pair{blob, 10.0}, {saucer, 50.0}}) {
        b.event(level, {condition("active.collidesWith", laser, {{"other", objectRef(enemy)}})},
                {action("create.object", std::nullopt, {{"object", objectRef(explosion)}, {"pos", position(0, 0, enemy)}}),
                 action("active.destroy", enemy), action("active.destroy", laser),
                 action("player.addScore", std::nullopt, {{"value", number(points)}}), play(explosionSound)});
    }
    // An enemy touching the ship is removed and costs one life, flashes the ship for 1 second and
    // shakes the screen.
    for (const std::string& enemy : {blob, saucer}) {
        b.event(level, {condition("active.collidesWith", enemy, {{"other", objectRef(ship)}})},
                {action("active.destroy", enemy), action("player.subLives", std::nullopt, {{"value", number(1)}}),
                 action("active.flash", ship, {{"seconds", number(1)}}),
                 action("system.shakeScreen", std::nullopt, {{"strength", number(8)}, {"seconds", number(0.5)}}),
                 play(hitSound)});
    }
    // Each explosion is removed once its "stopped" animation has finished.
    b.event(level, {condition("active.animationFinished", explosion, {{"animation", animationName("stopped")}})},
            {action("active.destroy", explosion)});
    // The ship's visibility is part of the condition, and hiding the ship makes it false, so the
    // game-over actions run only once.
    b.event(level,
            {condition("player.compareLives", std::nullopt, {{"op", comparison(Comparison::Equal)}, {"n", number(0)}}),
             condition("active.isVisible", ship)},
            {action("active.hide", ship), action("spawner.stop", alienMaker), action("spawner.stop", saucerMaker),
             action("active.show", gameOver), action("active.show", playAgain)});
    b.event(level, {condition("button.clicked", playAgain)}, {action("storyboard.restartGame", std::nullopt)});

    // Layers are tidied last, after every copy has been placed.
    b.tidyLayers(level);
    // The project is moved out of the builder, which is not used after this.
    return std::move(b.project);
}

}  // namespace marzipod
