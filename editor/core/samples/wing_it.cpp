// Wing It: the bird flaps against the level's gravity through the gaps of
// pipes that a spawner keeps sending in. Switch 0 of the bird means "crashed".

#include "model/defaults.hpp"
#include "sample_builder.hpp"
#include "sample_games.hpp"

namespace marzipod {

namespace {

using namespace samples;

// Switch index 0 of the bird. Every notCrashed condition tests it and the crash list sets it, so
// all of them follow this one constant. The pipes' own switch 0 further down belongs to each pipe,
// not to the bird.
constexpr std::int64_t crashed = 0;  // the bird's switch

}  // namespace

Project buildWingIt() {
    SampleBuilder b("Wing It");
    // The library bird is changed to feel gravity, so the level's GravitySettings{50, Down} pulls
    // it and the jump in flap has something to push against.
    const std::string bird = b.fromLibrary("bird", [](ObjectType& type) {
        std::get<ActiveType>(type.fields).gravity = true;
    });
    const std::string pipes = b.fromLibrary("pipes");
    const std::string grass = b.fromLibrary("grass");
    // spawnTypeId ties the spawner to the pipes type, so every pipe it sends in is the type that
    // the scoring, collision and stop events name.
    const std::string pipeMaker = b.builtin(ObjectKind::Spawner, [&](ObjectType& type) {
        type.name = "Pipe Maker";
        SpawnerType& spawner = std::get<SpawnerType>(type.fields);
        spawner.spawnTypeId = pipes;
        spawner.everyMs = 1800;
        spawner.spreadY = 110;
    });
    const std::string score = b.builtin(ObjectKind::Score, [](ObjectType& type) {
        std::get<ScoreType>(type.fields).display = centredText("#ffffff", 32);
    });
    // The flap actions hide the tip. Game Over and Play Again are only shown by the crash list.
    const std::string tip = b.text("Tip", "Press Space (or click) to flap!", true, centredText("#1d2b53", 18));
    const std::string gameOver = b.text("Game Over", "Game over!", false, centredText("#ff004d", 48));
    const std::string playAgain = b.playAgainButton();
    const std::string jumpSound = b.sound("Jump");
    const std::string coinSound = b.sound("Coin");
    const std::string hitSound = b.sound("Hit");

    const LevelIndex level = b.level("Level 1", [](Frame& frame) {
        frame.backgroundColor = "#29adff";
        frame.gravity = GravitySettings{50, GravityDirection::Down};
    });
    b.background(level, "hills");
    b.row(level, grass, 0, 640, 448);
    b.place(level, pipeMaker, 700, 220);
    b.place(level, bird, 160, 200);
    b.place(level, score, 0, 16);
    b.place(level, tip, 0, 60);
    b.place(level, gameOver, 0, 170);
    b.place(level, playAgain, 240, 250);

    // A sound.play action with no object, naming the sound by its reference. It is shared by flap,
    // crash and scoring.
    auto play = [](const std::string& sound) { return action("sound.play", std::nullopt, {{"sound", soundRef(sound)}}); };
    // A lambda, so each event gets its own copy of the condition. It guards input, scoring and
    // crashing, so nothing of those runs once the bird's switch is on.
    auto notCrashed = [&] { return condition("active.flagIsOff", bird, {{"flag", flagIndex(crashed)}}); };
    // Space and clicks share this list: jump with strength 40, the jump sound, then the tip
    // hidden.
    const std::vector<Action> flap = {action("active.jump", bird, {{"strength", number(40)}}), play(jumpSound),
                                      action("active.hide", tip)};
    // The switch is set first, which turns every notCrashed guard false. Then come the sound, a
    // shake of strength 6 for 0.4 s, no more pipes, and the Game Over text and the button.
    const std::vector<Action> crash = {
        action("active.setFlagOn", bird, {{"flag", flagIndex(crashed)}}), play(hitSound),
        action("system.shakeScreen", std::nullopt, {{"strength", number(6)}, {"seconds", number(0.4)}}),
        action("spawner.stop", pipeMaker), action("active.show", gameOver), action("active.show", playAgain)};

    // The same flap list serves both Space and the mouse, so the two inputs behave the same.
    b.event(level, {condition("keyboard.uponPressing", std::nullopt, {{"key", keyCode("Space")}}), notCrashed()}, flap);
    b.event(level, {condition("mouse.clicked", std::nullopt), notCrashed()}, flap);
    // A pipe that has passed the bird counts once: its own switch 0 remembers it.
    b.event(level,
            {condition("active.compareX", pipes, {{"op", comparison(Comparison::Less)}, {"value", number(140)}}),
             condition("active.flagIsOff", pipes, {{"flag", flagIndex(0)}}), notCrashed()},
            {action("player.addScore", std::nullopt, {{"value", number(1)}}),
             action("active.setFlagOn", pipes, {{"flag", flagIndex(0)}}), play(coinSound)});
    // There are three separate ways to crash: hitting a pipe, landing, and leaving through the one
    // edge that the mask picks. All three share the crash list and the notCrashed guard, so after
    // the first one sets the switch none of them fires again.
    b.event(level, {condition("active.collidesWith", bird, {{"other", objectRef(pipes)}}), notCrashed()}, crash);
    b.event(level, {condition("active.landed", bird), notCrashed()}, crash);
    b.event(level, {condition("active.leavesPlayArea", bird, {{"edges", edges(true, false, false, false)}}), notCrashed()},
            crash);
    // Every pipe stands still once the bird has crashed, not only the one it hit.
    b.event(level, {condition("active.flagIsOn", bird, {{"flag", flagIndex(crashed)}})}, {action("active.stop", pipes)});
    // The score is set to 0 before the frame restarts, so the next round counts from zero.
    b.event(level, {condition("button.clicked", playAgain)},
            {action("player.setScore", std::nullopt, {{"value", number(0)}}),
             action("storyboard.restartFrame", std::nullopt)});

    // Called after every place and row call, so it sees all of the level's instances.
    b.tidyLayers(level);
    // The project is moved out of the builder, which is not used after this.
    return std::move(b.project);
}

}  // namespace marzipod
