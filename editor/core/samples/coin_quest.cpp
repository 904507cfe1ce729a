// Coin Quest: a two-level platform game. The hero collects coins, squashes
// enemies by landing on them and reaches the flag once every coin is gone.

#include "model/defaults.hpp"
#include "sample_builder.hpp"
#include "sample_games.hpp"

namespace marzipod {

namespace {

using namespace samples;

// The same start point is used when the hero is placed and when loseALife sends the hero back, so
// a respawn lands where the level began.
constexpr double heroStartX = 48, heroStartY = 420;

// Holds the ids the builder returns for each object type and sound, so the level layout and
// addRules all refer to the same types.
struct CoinQuestTypes {
    std::string hero, coin, slime, bat, spikes, flag, grass, ledge, cloud, score, lives, hint, youWin;
    std::string coinSound, jumpSound, hitSound, loseSound, bounceSound;
};

// Subtract a life, play Lose, back to the start and blink for a moment.
std::vector<Action> loseALife(const CoinQuestTypes& t) {
    // Each call builds a fresh action list. The order is lose a life, play Lose, move the hero
    // back to heroStartX/heroStartY, then flash for 1.5 seconds.
    return {action("player.subLives", std::nullopt, {{"value", number(1)}}),
            action("sound.play", std::nullopt, {{"sound", soundRef(t.loseSound)}}),
            action("active.setPosition", t.hero, {{"pos", position(heroStartX, heroStartY)}}),
            action("active.flash", t.hero, {{"seconds", number(1.5)}})};
}

// The rules both levels carry, for the enemies each has; only what the flag does differs.
void addRules(SampleBuilder& b, LevelIndex level, const CoinQuestTypes& t, const std::vector<std::string>& enemies,
              bool spikes, bool lastLevel) {
    b.comment(level, "Coins: touch one to collect it.");
    // Each coin touched is destroyed and is worth 10 points.
    b.event(level, {condition("active.collidesWith", t.hero, {{"other", objectRef(t.coin)}})},
            {action("active.destroy", t.coin), action("player.addScore", std::nullopt, {{"value", number(10)}}),
             action("sound.play", std::nullopt, {{"sound", soundRef(t.coinSound)}})});

    b.comment(level, "Enemies: jump on them from above to squash them, or lose a life.");
    // Each enemy gets two events whose conditions differ only in whether the hero is falling. A
    // falling hero squashes the enemy, bounces with strength 40 and scores 50. A hero that is not
    // falling loses a life instead.
    for (const std::string& enemy : enemies) {
        b.event(level,
                {condition("active.collidesWith", t.hero, {{"other", objectRef(enemy)}}),
                 condition("active.isFalling", t.hero)},
                {action("active.destroy", enemy), action("active.jump", t.hero, {{"strength", number(40)}}),
                 action("player.addScore", std::nullopt, {{"value", number(50)}}),
                 action("sound.play", std::nullopt, {{"sound", soundRef(t.hitSound)}})});
        b.event(level,
                {condition("active.collidesWith", t.hero, {{"other", objectRef(enemy)}}),
                 notCondition("active.isFalling", t.hero)},
                loseALife(t));
    }
    // Only levels built with spikes set get the spikes rule. Level 2 passes true and Level 1
    // passes false.
    if (spikes) b.event(level, {condition("active.collidesWith", t.hero, {{"other", objectRef(t.spikes)}})}, loseALife(t));
    // Leaving the play area through the edge chosen by the first edges call costs a life. Leaving
    // through the two edges of the second call only stops the hero.
    b.event(level, {condition("active.leavesPlayArea", t.hero, {{"edges", edges(false, true, false, false)}})},
            loseALife(t));
    b.event(level, {condition("active.leavesPlayArea", t.hero, {{"edges", edges(false, false, true, true)}})},
            {action("active.stop", t.hero)});

    b.comment(level, "Gravity events: a little sound when the hero lands, and when they jump.");
    b.event(level, {condition("active.landed", t.hero)},
            {action("sound.play", std::nullopt, {{"sound", soundRef(t.bounceSound)}})});
    // The jump sound plays only when the hero is on the ground, so pressing ArrowUp in mid-air is
    // silent.
    b.event(level,
            {condition("keyboard.uponPressing", std::nullopt, {{"key", keyCode("ArrowUp")}}),
             condition("active.isOnGround", t.hero)},
            {action("sound.play", std::nullopt, {{"sound", soundRef(t.jumpSound)}})});
    // Once lives reach 0, the whole game restarts from its first frame.
    b.event(level, {condition("player.compareLives", std::nullopt, {{"op", comparison(Comparison::Equal)}, {"n", number(0)}})},
            {action("storyboard.restartGame", std::nullopt)});

    // The flag needs both the touch and a coin count of 0. Touching the flag while coins remain
    // does nothing.
    std::vector<Condition> atTheFlag = {
        condition("active.collidesWith", t.hero, {{"other", objectRef(t.flag)}}),
        condition("active.countIs", t.coin, {{"op", comparison(Comparison::Equal)}, {"n", number(0)}})};
    if (!lastLevel) {
        b.comment(level, "All coins and the flag: on to the next level.");
        // On a level that is not the last, finishing moves the storyboard to the next frame, which
        // here is Level 2.
        b.event(level, std::move(atTheFlag), {action("storyboard.nextFrame", std::nullopt)});
    } else {
        b.comment(level, "All coins and the flag: you win!");
        // On the last level, finishing shows the You Win text, stops the hero and reuses the coin
        // sound.
        b.event(level, std::move(atTheFlag),
                {action("active.show", t.youWin), action("active.stop", t.hero),
                 action("sound.play", std::nullopt, {{"sound", soundRef(t.coinSound)}})});
    }
}

// Both levels share these spots: the flag at 612,427, the hero at its start point, and the score
// and lives displays along the top.
void placeHeroAndScores(SampleBuilder& b, LevelIndex level, const CoinQuestTypes& t) {
    b.place(level, t.flag, 612, 427);
    b.place(level, t.hero, heroStartX, heroStartY);
    b.place(level, t.score, 8, 8);
    b.place(level, t.lives, 520, 8);
}

}  // namespace

// Every object type and sound is registered first, because the placements and rules of both levels
// refer to the returned ids. Each level is then laid out, given its rules with addRules and
// finished with tidyLayers, in that order.
Project buildCoinQuest() {
    SampleBuilder b("Coin Quest");
    CoinQuestTypes t;
    t.hero = b.fromLibrary("hero");
    t.coin = b.fromLibrary("coin");
    // The slime gets gravity and a patrol movement. Level 1 uses the slime as its only enemy.
    t.slime = b.fromLibrary("slime", [](ObjectType& type) {
        ActiveType& fields = std::get<ActiveType>(type.fields);
        fields.gravity = true;
        fields.movement = PatrolMovement{15, true};
    });
    // The capture is by reference, and t.hero is already set above, so the bats follow the hero's
    // id.
    t.bat = b.fromLibrary("bat", [&](ObjectType& type) {
        std::get<ActiveType>(type.fields).movement = FollowMovement{t.hero, 10, 220};
    });
    t.spikes = b.fromLibrary("spikes");
    t.flag = b.fromLibrary("flag");
    t.grass = b.fromLibrary("grass");
    t.ledge = b.fromLibrary("ledge");
    t.cloud = b.fromLibrary("cloud");
    t.score = b.builtin(ObjectKind::Score);
    t.lives = b.builtin(ObjectKind::Lives);
    t.hint = b.text("Hint", "Collect every coin, then reach the flag!", true, centredText("#1d2b53", 18));
    t.youWin = b.text("You Win", "You Win!", false, centredText("#ffec27", 56));
    t.coinSound = b.sound("Coin");
    t.jumpSound = b.sound("Jump");
    t.hitSound = b.sound("Hit");
    t.loseSound = b.sound("Lose");
    t.bounceSound = b.sound("Bounce");

    // Level 1: a staircase of ledges with a coin above each step.
    const LevelIndex one = b.level("Level 1", [](Frame& frame) { frame.backgroundColor = "#29adff"; });
    b.background(one, "hills");
    b.row(one, t.grass, 0, 640, 448);
    b.row(one, t.ledge, 128, 224, 400);
    b.row(one, t.ledge, 256, 352, 352);
    b.row(one, t.ledge, 384, 480, 304);
    // Five coins per level, given as x,y pairs.
    for (const auto& [x, y] : {std::pair{96.0, 428.0}, {176.0, 376.0}, {304.0, 328.0}, {432.0, 280.0}, {560.0, 428.0}})
        b.place(one, t.coin, x, y);
    b.place(one, t.slime, 260, 430);
    b.place(one, t.slime, 480, 430);
    placeHeroAndScores(b, one, t);
    b.place(one, t.hint, 0, 40);
    b.place(one, t.youWin, 0, 200);
    // Level 1 has only slimes, no spikes, and is not the last level, so its flag leads on to Level
    // 2.
    addRules(b, one, t, {t.slime}, false, false);
    b.tidyLayers(one);

    // Level 2: at night, a gap in the ground with clouds to jump on, bats and spikes.
    const LevelIndex two = b.level("Level 2", [](Frame& frame) { frame.backgroundColor = "#1d2b53"; });
    b.background(two, "forest");
    b.row(two, t.grass, 0, 192, 448);
    b.row(two, t.grass, 320, 640, 448);
    b.place(two, t.cloud, 224, 400);
    b.place(two, t.cloud, 352, 340);
    b.place(two, t.cloud, 480, 290);
    for (const auto& [x, y] : {std::pair{120.0, 428.0}, {256.0, 376.0}, {384.0, 316.0}, {512.0, 266.0}, {560.0, 428.0}})
        b.place(two, t.coin, x, y);
    b.place(two, t.bat, 300, 200);
    b.place(two, t.bat, 540, 150);
    b.place(two, t.spikes, 430, 437);
    placeHeroAndScores(b, two, t);
    b.place(two, t.youWin, 0, 200);
    // Level 2 has bats and spikes and is the last level, so its flag shows You Win.
    addRules(b, two, t, {t.bat}, true, true);
    b.tidyLayers(two);
    // The finished project is moved out of the builder.
    return std::move(b.project);
}

}  // namespace marzipod
