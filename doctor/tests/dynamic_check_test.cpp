// The headless runs against small games made to go wrong as they play, the
// sliced runs giving what one long run gives, and the seven samples.

#include <gtest/gtest.h>

#include <functional>

#include "doctor/doctor.hpp"
#include "doctor/tests/small_games.hpp"
#include "editor/core/samples/sample_games.hpp"
#include "model/game_file.hpp"

namespace marzipod {
namespace {

using namespace samples;
using testing::SmallGame;
using testing::id;

// The check id the results are filtered by, the builder that fills a fresh game, and the one text
// and severity expected, Problem unless given.
struct RunCase {
    const char* check;
    std::function<void(SmallGame&)> build;
    const char* text;
    Severity severity = Severity::Problem;
};

// Each case must give exactly one finding of its check, in the first level.
const RunCase runCases[] = {
    {"event-error",
     [](SmallGame& g) {
         // Every case adds a steered paddle, so the level listens to the player and only the
         // intended check fires.
         g.steered();
         g.event({condition("system.always", std::nullopt)}, {action("nope.nothing", std::nullopt)});
     },
     "Event 1: unknown action \"nope.nothing\""},
    {"multiplying",
     [](SmallGame& g) {
         g.steered();
         g.sprite("Bullet");
         SpawnerType& spawner = std::get<SpawnerType>(g.type(ObjectKind::Spawner, "Cannon").fields);
         spawner.spawnTypeId = id("Bullet");
         // One bullet every 50 ms gives 60000 / 50 = 1,200 bullets in a minute, the number the
         // text expects.
         spawner.everyMs = 50;
         g.place("Cannon", 320, 100);
     },
     "After a minute there are 1,200 **Bullet**s. Do they ever get destroyed?"},
    {"quick-end",
     [](SmallGame& g) {
         g.steered();
         // The level restarts at 1500 ms, which the expected text gives as 2 seconds.
         g.event({condition("timer.equals", std::nullopt, {{"ms", number(1500)}})},
                 {action("storyboard.restartFrame", std::nullopt)});
     },
     "**Level 1** is lost in 2 seconds if the player does nothing."},
    {"never-finished",
     [](SmallGame& g) {
         g.steered();
         g.addLevel("Level 2");
         // A score of exactly 1000 that nothing raises is never met by random key presses, so the
         // next level is never reached; this one is a tip.
         g.event({condition("player.compareScore", std::nullopt,
                            {{"op", comparison(Comparison::Equal)}, {"n", number(1000)}})},
                 {action("storyboard.nextFrame", std::nullopt)});
     },
     "Pressing keys at random for a minute never finished **Level 1**. Can it be won?", Severity::Tip},
};

TEST(DynamicCheck, EachRunFindingInWords) {
    for (const RunCase& run : runCases) {
        SCOPED_TRACE(run.text);
        SmallGame game;
        run.build(game);
        std::vector<Finding> found;
        for (const Finding& finding : runDynamicCheck(game.project))
            if (finding.check == run.check) found.push_back(finding);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].text, run.text);
        EXPECT_EQ(found[0].severity, run.severity);
        EXPECT_EQ(found[0].place.level, 0u);
    }
}

// Runs the same sample once whole and once in slices of 37, expects progress never to fall and to
// end at 1, the same findings both ways, and the saved game text unchanged by either run.
TEST(DynamicCheck, SlicesGiveWhatOneRunGivesAndTheGameIsUntouched) {
    Project game = buildZozerovove();
    const std::string before = writeGame(game);
    DynamicOptions options;
    options.seconds = 10;
    const std::vector<Finding> whole = runDynamicCheck(game, options);
    DynamicCheckPtr check = startDynamicCheck(game, options);
    int slices = 0;
    double progress = 0;
    while (!advanceDynamicCheck(*check, 37)) {
        ++slices;
        EXPECT_GE(dynamicCheckProgress(*check), progress);
        progress = dynamicCheckProgress(*check);
    }
    // More than ten slices shows the check really was cut up rather than finishing in one step.
    EXPECT_GT(slices, 10);
    EXPECT_EQ(dynamicCheckProgress(*check), 1);
    EXPECT_EQ(dynamicFindings(*check), whole);
    EXPECT_EQ(writeGame(game), before);
}

// The samples may get tips but never a problem; the message is shown as plain text when one fails.
TEST(DynamicCheck, TheSamplesHaveNoProblems) {
    for (const SampleGame& sample : sampleGames()) {
        const std::vector<Finding> findings = checkGame(sample.build());
        for (const Finding& finding : findings)
            EXPECT_EQ(finding.severity, Severity::Tip) << sample.name << ": " << plainText(finding.text);
    }
}

}  // namespace
}  // namespace marzipod
