// Treetop Trek: one long level that scrolls across, with ladders up to the
// ledges, wizards casting spells, music and a pause key.

#include "model/defaults.hpp"
#include "sample_builder.hpp"
#include "sample_games.hpp"

namespace marzipod {

namespace {

using namespace samples;

// Builds the Treetop Trek sample as a Project through SampleBuilder. It takes object types from
// the library, tweaking some, and adds score, lives, three texts and six sounds. It then lays out
// one 1920-wide level, adds its events and finally tidies the layers. Each builder call returns an
// id, and placements, events and parameters refer to types and sounds only through these ids, so
// each type or sound must be added before it is used. The hero's start point is kept in constants
// because both its placement and every lose-a-life reset use it.
constexpr double heroStartX = 48, heroStartY = 420;

// Returns the same type it was given, so it can be called inside a fromLibrary tweak.
ObjectType& named(ObjectType& type, std::string name) {
    type.name = std::move(name);
    return type;
}

}  // namespace

Project buildTreetopTrek() {
    SampleBuilder b("Treetop Trek");
    const std::string hero = b.fromLibrary("hero");
    const std::string coin = b.fromLibrary("coin");
    // The lambda changes the library type before it is added. std::get throws if the slime's
    // fields are not an ActiveType.
    const std::string slime = b.fromLibrary("slime", [](ObjectType& type) {
        ActiveType& fields = std::get<ActiveType>(type.fields);
        fields.gravity = true;
        fields.movement = PatrolMovement{15, true};
    });
    // A static wizard stays where it is placed and only shoots.
    const std::string wizard = b.fromLibrary("wizard", [](ObjectType& type) {
        std::get<ActiveType>(type.fields).movement = StaticMovement{};
    });
    // The library star is renamed Spell, and the tests look instances up by that name.
    const std::string spell = b.fromLibrary("star", [](ObjectType& type) { named(type, "Spell"); });
    const std::string flag = b.fromLibrary("flag");
    const std::string grass = b.fromLibrary("grass");
    const std::string ledge = b.fromLibrary("ledge");
    const std::string ladder = b.fromLibrary("ladder");
    const std::string score = b.builtin(ObjectKind::Score);
    const std::string lives = b.builtin(ObjectKind::Lives);
    b.heartLives(lives);
    const std::string paused = b.text("Paused", "Paused \u2014 press P", false, centredText("#ffffff"));
    const std::string hint = b.text("Hint", "\u2191 \u2193 climb ladders \u00B7 P pauses", true,
                                      centredText("#1d2b53", 18));
    const std::string youWin = b.text("You Win", "You made it!", false, centredText("#ffec27", 56));
    const std::string coinSound = b.sound("Coin");
    const std::string hitSound = b.sound("Hit");
    const std::string loseSound = b.sound("Lose");
    const std::string laserSound = b.sound("Laser");
    const std::string tune = b.sound("Adventure tune");
    const std::string winSound = b.sound("Win");

    const LevelIndex level = b.level("Level 1", [&](Frame& frame) {
        frame.width = 1920;
        frame.backgroundColor = "#29adff";
        // A 1920-wide level seen through a 640×480 screen that follows the hero along X only,
        // which is three screens across.
        frame.screen = ScreenSize{640, 480};
        frame.follow = hero;
        frame.followAxes = FollowAxes::X;
    });
    b.background(level, "hills");
    // background() must come first: this line dereferences the background it set.
    b.frame(level).background->mode = BackgroundMode::Across;

    // The ground, with a gap to jump over.
    b.row(level, grass, 0, 928, 448);
    b.row(level, grass, 1024, 1920, 448);
    // Two ladders up to two runs of ledges.
    for (double y = 256; y < 448; y += 32) b.place(level, ladder, 320, y);
    b.row(level, ledge, 352, 576, 256);
    for (double y = 288; y < 448; y += 32) b.place(level, ladder, 1216, y);
    b.row(level, ledge, 1248, 1472, 288);

    // The coins at y 232 sit 24 above the ledge at 256, and the one at 1320 sits 24 above the
    // ledge at 288.
    for (const auto& [x, y] : {std::pair{160.0, 428.0}, {420.0, 232.0}, {520.0, 232.0}, {800.0, 428.0},
                               {1320.0, 264.0}, {1600.0, 428.0}})
        b.place(level, coin, x, y);
    b.place(level, slime, 700, 430);
    b.place(level, slime, 1140, 430);
    b.place(level, slime, 1700, 430);
    b.place(level, wizard, 1420, 268);
    b.place(level, flag, 1880, 427);
    b.place(level, hero, heroStartX, heroStartY);
    b.place(level, score, 8, 8);
    b.place(level, lives, 560, 8);
    b.place(level, hint, 0, 40);
    b.place(level, paused, 0, 200);
    b.place(level, youWin, 0, 160);

    auto play = [](const std::string& sound) { return action("sound.play", std::nullopt, {{"sound", soundRef(sound)}}); };
    // Builds a new vector on each call, because every event takes ownership of its actions.
    auto loseALife = [&] {
        return std::vector<Action>{action("player.subLives", std::nullopt, {{"value", number(1)}}), play(loseSound),
                                   action("active.setPosition", hero, {{"pos", position(heroStartX, heroStartY)}})};
    };

    // The music starts from a start-of-frame event, which is why one tick of play already reports
    // it.
    b.event(level, {condition("system.startOfFrame", std::nullopt)},
            {action("sound.playMusic", std::nullopt, {{"sound", soundRef(tune)}})});
    b.event(level, {condition("keyboard.uponPressing", std::nullopt, {{"key", keyCode("KeyP")}})},
            {action("system.togglePause", std::nullopt)});
    // Both pause rows are checked on every tick, so the Paused text follows the pause state
    // whichever way P toggled it.
    b.event(level, {condition("system.isPaused", std::nullopt)}, {action("active.show", paused)});
    b.event(level, {notCondition("system.isPaused", std::nullopt)}, {action("active.hide", paused)});

    b.event(level, {condition("active.collidesWith", hero, {{"other", objectRef(coin)}})},
            {action("active.destroy", coin), action("player.addScore", std::nullopt, {{"value", number(10)}}),
             play(coinSound)});
    // The same collision is split by isFalling: landing on a slime destroys it and bounces the
    // hero, while any other touch costs a life.
    b.event(level, {condition("active.collidesWith", hero, {{"other", objectRef(slime)}}), condition("active.isFalling", hero)},
            {action("active.destroy", slime), action("active.jump", hero, {{"strength", number(40)}}), play(hitSound)});
    b.event(level, {condition("active.collidesWith", hero, {{"other", objectRef(slime)}}), notCondition("active.isFalling", hero)},
            loseALife());

    // A spell is cast only when both hold: the 2000 ms timer fires and the hero is within 400.
    b.event(level,
            {condition("timer.every", std::nullopt, {{"ms", number(2000)}}),
             condition("active.isNear", wizard, {{"other", objectRef(hero)}, {"distance", number(400)}})},
            {action("active.shootAt", wizard, {{"object", objectRef(spell)}, {"target", objectRef(hero)}, {"speed", number(35)}}),
             play(laserSound)});
    {
        std::vector<Action> hit = {action("active.destroy", spell)};
        // The spell is destroyed first, then the lose-a-life actions are moved in after it.
        for (Action& lose : loseALife()) hit.push_back(std::move(lose));
        b.event(level, {condition("active.collidesWith", spell, {{"other", objectRef(hero)}})}, std::move(hit));
    }
    b.event(level, {condition("active.collidesWithBackdrop", spell)}, {action("active.destroy", spell)});
    b.event(level, {condition("active.collidesWith", hero, {{"other", objectRef(wizard)}}), condition("active.isFalling", hero)},
            {action("active.destroy", wizard), action("active.jump", hero, {{"strength", number(40)}}),
             action("player.addScore", std::nullopt, {{"value", number(100)}})});

    // One set of edges costs a life and returns the hero to the start; the other only stops the
    // hero.
    b.event(level, {condition("active.leavesPlayArea", hero, {{"edges", edges(false, true, false, false)}})}, loseALife());
    b.event(level, {condition("active.leavesPlayArea", hero, {{"edges", edges(false, false, true, true)}})},
            {action("active.stop", hero)});
    // Zero lives restarts the whole game.
    b.event(level, {condition("player.compareLives", std::nullopt, {{"op", comparison(Comparison::Equal)}, {"n", number(0)}})},
            {action("storyboard.restartGame", std::nullopt)});
    b.event(level, {condition("active.collidesWith", hero, {{"other", objectRef(flag)}})},
            {action("active.show", youWin), action("player.controlsOff", std::nullopt),
             action("sound.stopMusic", std::nullopt), play(winSound)});

    // Tidying comes after every placement, so each instance is sorted into a layer by its kind, as
    // the layer test expects.
    b.tidyLayers(level);
    return std::move(b.project);
}

}  // namespace marzipod
