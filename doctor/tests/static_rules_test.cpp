// Each rule against a small game made to have its mistake: the words found,
// and the fix (where there is one) taking the finding away from a game that
// still reads back as valid.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "doctor/doctor.hpp"
#include "doctor/fixes.hpp"
#include "doctor/tests/small_games.hpp"
#include "model/game_file.hpp"

namespace marzipod {
namespace {

using namespace samples;
using testing::SmallGame;
using testing::id;

struct RuleCase {
    const char* check;
    std::function<void(SmallGame&)> build;
    const char* text;
    // Left false by the entries that give only three values, so only entries that pass true go
    // through applyFix.
    bool fixable = false;
};

// A bouncing-ball movement with only its speed set; every other field keeps the struct's own
// defaults.
BouncingBallMovement ball() {
    BouncingBallMovement movement;
    movement.speed = 50;
    return movement;
}

// Every entry except not-listening calls steered() first. "unchanging-score" appears twice, once
// with a Score object and once with Lives, and each kind must produce its own sentence.
const RuleCase ruleCases[] = {
    {"flies-off",
     [](SmallGame& g) {
         g.steered();
         g.sprite("Ball", ball());
         g.place("Ball", 320, 240);
         // Ball bounces only when it meets Paddle. No event reacts to it leaving the play area,
         // unlike the leaves-play-area event in the groups test below, which keeps flies-off
         // quiet.
         g.event({condition("active.collidesWith", id("Ball"), {{"other", objectRef(id("Paddle"))}})},
                 {action("active.bounce", id("Ball"))});
     },
     "**Ball** can fly off the screen and never come back.", true},
    {"never-shown",
     [](SmallGame& g) {
         g.steered();
         g.type(ObjectKind::String, "You Win").visibleAtStart = false;
         g.place("You Win", 0, 200);
     },
     "**You Win** is hidden and nothing ever shows it."},
    {"unreachable-level",
     [](SmallGame& g) {
         g.steered();
         // Level 2 and Level 3 are added, but the only event just moves to the next frame.
         g.addLevel("Level 2");
         g.addLevel("Level 3");
         g.event({condition("system.always", std::nullopt)}, {action("storyboard.nextFrame", std::nullopt)});
     },
     "Nobody can reach **Level 3**."},
    {"no-rules", [](SmallGame& g) { g.steered(); }, "**Level 1** has no rules yet, so nothing happens when things meet."},
    {"empty-event",
     [](SmallGame& g) {
         g.steered();
         g.event({condition("system.always", std::nullopt)}, {});
     },
     "Event 1 doesn't do anything yet."},
    {"missing-object",
     [](SmallGame& g) {
         g.steered();
         // Brick exists as a type but is never placed, so in Level 1 there is nothing for the
         // event to wait for.
         g.sprite("Brick");
         g.event({condition("active.collidesWith", id("Paddle"), {{"other", objectRef(id("Brick"))}})},
                 {action("player.addScore", std::nullopt, {{"value", number(10)}})});
     },
     "Event 1 waits for **Brick**, but there is no **Brick** in **Level 1**."},
    {"unchanging-score",
     [](SmallGame& g) {
         g.steered();
         g.type(ObjectKind::Score, "Score");
         g.place("Score", 8, 8);
     },
     "The score never changes."},
    {"unchanging-score",
     [](SmallGame& g) {
         g.steered();
         g.type(ObjectKind::Lives, "Lives");
         g.place("Lives", 8, 8);
     },
     "Nothing ever takes away a life."},
    {"not-listening",
     [](SmallGame& g) {
         g.sprite("Tree");
         g.place("Tree", 100, 100);
     },
     "Nothing in **Level 1** listens to the player."},
    {"outside-level",
     [](SmallGame& g) {
         g.steered();
         g.sprite("Coin");
         g.place("Coin", -300, 900);
     },
     "**Coin** is outside the level, so nobody will see it.", true},
    {"unused-sound",
     [](SmallGame& g) {
         g.steered();
         // The sound is registered as an asset, but no action names it.
         g.project.assets.sounds.set("snd-boing", SoundAsset{"snd-boing", "Boing", SoundMime::Wav,
                                                             shareText("data:audio/wav;base64,")});
     },
     "The sound **Boing** is never played."},
    {"group-off",
     [](SmallGame& g) {
         g.steered();
         EventRow group;
         group.id = "group-boss";
         // The group row holds no events, and nothing else in the game refers to it.
         group.body = EventGroup{"Boss", false, false, std::nullopt, {}};
         g.level().events.push_back(group);
     },
     "The group **Boss** is off at start and nothing turns it on."},
};

// Keeps the findings whose check equals the given id, in their original order. An empty result
// means the check stayed quiet.
std::vector<Finding> withCheck(const std::vector<Finding>& findings, std::string_view check) {
    std::vector<Finding> found;
    std::ranges::copy_if(findings, std::back_inserter(found), [&](const Finding& f) { return f.check == check; });
    return found;
}

TEST(StaticRules, EachRuleFindsItsMistakeInWordsAndItsFixTakesItAway) {
    for (const RuleCase& rule : ruleCases) {
        // Several entries share a check id, so the expected sentence is what tells their failures
        // apart.
        SCOPED_TRACE(rule.text);
        SmallGame game;
        rule.build(game);
        std::vector<Finding> found = withCheck(staticFindings(game.project), rule.check);
        // Exactly one finding is required; a second finding of the same check also fails here.
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].text, rule.text);
        ASSERT_EQ(found[0].fix.has_value(), rule.fixable);
        if (!rule.fixable) continue;
        ASSERT_TRUE(applyFix(game.project, found[0]));
        // The repair is judged by running every rule again, not by looking at the edit.
        EXPECT_TRUE(withCheck(staticFindings(game.project), rule.check).empty());
        // Writing the project and reading it back shows that the repaired project still makes a
        // file readGame accepts.
        EXPECT_NO_THROW(readGame(writeGame(game.project)));
    }
}

TEST(StaticRules, TheFixesChangeTheGameAsTheirWordsSay) {
    SmallGame game;
    game.steered();
    game.sprite("Ball", ball());
    game.place("Ball", 320, 240);
    game.sprite("Coin");
    game.place("Coin", 700, -100);
    // Both findings come from this one run, so the outside-level repair is applied after the
    // flies-off repair has already changed the project.
    std::vector<Finding> findings = staticFindings(game.project);

    Finding fliesOff = withCheck(findings, "flies-off").at(0);
    EXPECT_EQ(fliesOff.fix->label, "Ball bounces at the edges");
    ASSERT_TRUE(applyFix(game.project, fliesOff));
    // The flies-off repair appends a new row at the end of the level's events; std::get throws if
    // that row is not an Event.
    const Event& added = std::get<Event>(game.level().events.back().body);
    ASSERT_EQ(added.conditions.size(), 1u);
    EXPECT_EQ(added.conditions[0].def, "active.leavesPlayArea");
    EXPECT_EQ(added.conditions[0].object, id("Ball"));
    ASSERT_EQ(added.actions.size(), 1u);
    EXPECT_EQ(added.actions[0].def, "active.bounce");

    // The smiley is 36 × 33 with its hot spot at (18, 16): the nearest place inside is (622, 16).
    Finding outside = withCheck(findings, "outside-level").at(0);
    EXPECT_EQ(outside.fix->label, "move Coin into the level");
    ASSERT_TRUE(applyFix(game.project, outside));
    // Coin was placed last, so it is the last instance.
    const Instance& coin = game.level().instances.back();
    EXPECT_EQ(coin.x, 622);
    EXPECT_EQ(coin.y, 16);

    // A finding whose object has gone is not applied.
    game.project.objectTypes.erase(id("Ball"));
    // fliesOff is the copy taken before Ball's type was erased, and applyFix now returns false
    // instead of editing the project.
    EXPECT_FALSE(applyFix(game.project, fliesOff));
}

// Ball is reached only through the group Things: both the edge bounce and the show action name the
// group, and neither finding may appear.
TEST(StaticRules, WhatKeepsABallOnTheScreenOrShowsAnObjectIsNoticedThroughGroups) {
    SmallGame game;
    game.steered();
    game.sprite("Ball", ball());
    game.place("Ball", 320, 240);
    game.type(ObjectKind::Group, "Things");
    // Members are filled in directly on the stored type, so find() must locate Things, which the
    // line above has just created.
    std::get<GroupType>(game.project.objectTypes.find(id("Things"))->fields).members = {id("Ball")};
    game.project.objectTypes.find(id("Ball"))->visibleAtStart = false;
    // All four edges are switched on for the leaves-play-area condition.
    game.event({condition("active.leavesPlayArea", id("Things"), {{"edges", edges(true, true, true, true)}})},
               {action("active.bounce", id("Things"))});
    game.event({condition("system.startOfFrame", std::nullopt)}, {action("active.show", id("Things"))});
    std::vector<Finding> findings = staticFindings(game.project);
    EXPECT_TRUE(withCheck(findings, "flies-off").empty());
    EXPECT_TRUE(withCheck(findings, "never-shown").empty());
}

}  // namespace
}  // namespace marzipod
