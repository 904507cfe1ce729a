// The samples played headless with the built-in catalogue: a minute of busy
// input without one event problem, and a scripted run of each that shows
// its main rule at work.

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <set>
#include <string>

#include "editor/core/samples/sample_games.hpp"
#include "engine/play_report.hpp"
#include "events/catalogue/catalogue.hpp"
#include "model/game_file.hpp"

namespace marzipod {
namespace {

// Plays the samples headless with the built-in event system and checks the JSON summary that comes
// back. play writes the Project to text, runs it for a given number of ticks with an optional
// input script of one JSON object per line, and parses the output. Its failures are EXPECTs, so a
// test goes on with whatever was parsed. The helpers pick sound plays, instances, visibility and
// event errors out of that summary. One parameterised test gives every sample a minute under
// busyPlayer's input and expects no event errors, one checks every condition and action def
// against builtinRegistry, and each remaining test scripts one sample and checks its outcome.
rapidjson::Document play(const Project& game, std::int64_t ticks, const std::string& input = "") {
    PlayRequest request;
    request.gameText = writeGame(game);
    request.ticks = ticks;
    request.inputScript = input;
    request.events = builtinEventSystem();
    const PlayResult result = playGame(request);
    rapidjson::Document summary;
    EXPECT_TRUE(result.ok) << result.error;
    summary.Parse(result.output.c_str());
    EXPECT_TRUE(summary.IsObject()) << result.output;
    return summary;
}

// On no match it returns a marker text instead of throwing, so a test that asks for a missing
// sound fails on its play count rather than crashing.
std::string soundNamed(const Project& game, const std::string& name) {
    for (const auto& [id, sound] : game.assets.sounds)
        if (sound.name == name) return id;
    return "(no sound " + name + ")";
}

int timesPlayed(const rapidjson::Document& summary, const std::string& soundId) {
    int count = 0;
    // "played" holds one sound id per play. The std::string comparison yields a bool, which adds 0
    // or 1 to the count.
    for (const auto& played : summary["played"].GetArray()) count += played.GetString() == soundId;
    return count;
}

// The first object of that name, as the summary shows it.
const rapidjson::Value& object(const rapidjson::Document& summary, const std::string& name) {
    // A linear scan, so only the first instance with that name is ever returned.
    for (const auto& instance : summary["instances"].GetArray())
        if (instance["name"].GetString() == name) return instance;
    // On a miss, a static empty object is returned so callers still have something to read.
    // ADD_FAILURE records the failure without stopping the test.
    static const rapidjson::Value none(rapidjson::kObjectType);
    ADD_FAILURE() << "no " << name;
    return none;
}
bool visible(const rapidjson::Document& summary, const std::string& name) {
    const auto& found = object(summary, name);
    // An instance with no "visible" member counts as hidden.
    return found.HasMember("visible") && found["visible"].GetBool();
}

std::string eventErrors(const rapidjson::Document& summary) {
    std::string errors;
    // The errors are joined into one string so that a failure prints them all; an empty string
    // means there were none.
    for (const auto& error : summary["errors"].GetArray()) errors += std::string(error.GetString()) + "\n";
    return errors;
}

// A minute of a restless player: arrows, jumps, Space, clicks on the middle
// of the screen, and now and then a pause and its end.
std::string busyPlayer() {
    std::string script;
    // Each call appends one JSON object with a tick and the given fields, ending with a newline.
    auto line = [&](int tick, const std::string& rest) { script += "{\"tick\": " + std::to_string(tick) + ", " + rest + "}\n"; };
    for (int k = 0; k < 60; ++k) {
        // Blocks of 60 ticks start at 1, 61, ..., 3541. The last line of the last block is at 3541
        // + 48 = 3589, inside the 3600-tick run.
        const int t = 1 + 60 * k;
        line(t, "\"down\": \"ArrowRight\"");
        line(t + 20, "\"up\": \"ArrowRight\", \"down\": \"ArrowUp\"");
        line(t + 22, "\"up\": \"ArrowUp\"");
        line(t + 25, "\"down\": \"Space\"");
        line(t + 26, "\"up\": \"Space\"");
        line(t + 30, "\"down\": \"ArrowLeft\"");
        line(t + 45, "\"up\": \"ArrowLeft\"");
        // Presses the mouse at (320, 270) and releases it on the next tick.
        line(t + 47, "\"mouse\": [320, 270], \"mouseDown\": true");
        line(t + 48, "\"mouseDown\": false");
        // k % 10 == 5 holds for k = 5, 15, ..., 55, giving six blocks. Each presses P at t+50 and
        // again at t+55, so the game never stays paused past that block.
        if (k % 10 == 5) {
            line(t + 50, "\"down\": \"KeyP\"");
            line(t + 51, "\"up\": \"KeyP\"");
            line(t + 55, "\"down\": \"KeyP\"");
            line(t + 56, "\"up\": \"KeyP\"");
        }
    }
    return script;
}

class EverySamplePlays : public ::testing::TestWithParam<SampleGame> {};

TEST_P(EverySamplePlays, AMinuteWithoutAnEventProblem) {
    const rapidjson::Document summary = play(GetParam().build(), 3600, busyPlayer());
    // The tick count must equal the one requested, so the run was not cut short.
    EXPECT_EQ(summary["ticks"].GetDouble(), 3600);
    EXPECT_EQ(eventErrors(summary), "");
}

INSTANTIATE_TEST_SUITE_P(Samples, EverySamplePlays, ::testing::ValuesIn(sampleGames().begin(), sampleGames().end()),
                         [](const auto& info) { return std::string(info.param.id); });

// Names every definition a sample uses that the catalogue lacks.
TEST(SampleRules, EveryDefinitionUsedIsInTheCatalogue) {
    const auto registry = builtinRegistry();
    // A std::set drops duplicates and sorts, so each missing def is listed once, in a stable
    // order.
    std::set<std::string> missing;
    for (const SampleGame& sample : sampleGames()) {
        for (const Frame& frame : sample.build().frames) {
            for (const EventRow& row : frame.events) {
                const Event* event = std::get_if<Event>(&row.body);
                // Note rows carry no definitions and are skipped.
                if (event == nullptr) continue;
                for (const Condition& c : event->conditions)
                    if (!registry->condition(c.def)) missing.insert("condition " + c.def);
                for (const Action& a : event->actions)
                    if (!registry->action(a.def)) missing.insert("action " + a.def);
            }
        }
    }
    std::string list;
    for (const std::string& name : missing) list += name + "\n";
    EXPECT_EQ(list, "");
}

// ArrowRight is pressed at tick 1 and never released, so it stays down for the whole run.
const char* holdRight = "{\"tick\": 1, \"down\": \"ArrowRight\"}\n";

TEST(SampleRules, ZozerovoveBricksScoreAndAMissedBallCostsALife) {
    // No input script, so the paddle stays where it was placed.
    const rapidjson::Document summary = play(buildZozerovove(), 600);
    const double score = summary["score"].GetDouble();
    EXPECT_GT(score, 0);
    EXPECT_EQ(static_cast<int>(score) % 10, 0);
    EXPECT_LT(summary["lives"].GetDouble(), 3);  // the paddle never moved
    int bricks = 0;
    for (const auto& instance : summary["instances"].GetArray()) bricks += instance["name"] == "Brick";
    // Assumes 40 bricks at 10 points each. For example, a score of 70 leaves 40 − 7 = 33 bricks.
    EXPECT_EQ(bricks, 40 - score / 10);
}

TEST(SampleRules, CoinQuestCoinsScoreAndSlimesCostLives) {
    const Project game = buildCoinQuest();
    const rapidjson::Document summary = play(game, 120, holdRight);
    EXPECT_EQ(summary["score"].GetDouble(), 10);  // the first coin on the way
    EXPECT_EQ(summary["lives"].GetDouble(), 2);   // walked into the first slime
    EXPECT_EQ(timesPlayed(summary, soundNamed(game, "Coin")), 1);
    EXPECT_EQ(timesPlayed(summary, soundNamed(game, "Lose")), 1);
}

TEST(SampleRules, CoinQuestFlagLeadsOnOnlyWhenTheCoinsAreGone) {
    Project game = buildCoinQuest();
    auto named = [&](const Instance& instance, const char* name) { return game.objectTypes.find(instance.typeId)->name == name; };
    // Level 1 without its enemies: walking right reaches the flag with coins
    // still up on the ledges, so the hero stays.
    std::erase_if(game.frames[0].instances, [&](const Instance& i) { return named(i, "Slime"); });
    // Level 0 means the game is still on its first level.
    EXPECT_EQ(play(game, 300, holdRight)["level"].GetDouble(), 0);
    // Without coins too, the flag leads to level 2.
    std::erase_if(game.frames[0].instances, [&](const Instance& i) { return named(i, "Coin"); });
    const rapidjson::Document summary = play(game, 150, holdRight);
    EXPECT_EQ(summary["level"].GetDouble(), 1);
    // Three lives means nothing was lost on the way to level 2.
    EXPECT_EQ(summary["lives"].GetDouble(), 3);
}

TEST(SampleRules, TreetopTrekPlaysMusicPausesAndCollects) {
    const Project game = buildTreetopTrek();
    // A single tick is enough, because the music starts from a start-of-frame event.
    EXPECT_EQ(std::string(play(game, 1)["music"].GetString()), soundNamed(game, "Adventure tune"));
    const char* pauseAndGoOn =
        "{\"tick\": 10, \"down\": \"KeyP\"}\n{\"tick\": 11, \"up\": \"KeyP\"}\n"
        "{\"tick\": 30, \"down\": \"KeyP\"}\n{\"tick\": 31, \"up\": \"KeyP\"}\n";
    const rapidjson::Document paused = play(game, 20, pauseAndGoOn);
    EXPECT_TRUE(visible(paused, "Paused"));
    EXPECT_EQ(paused["tick"].GetDouble(), 10);  // the level clock stands still
    // P is pressed at tick 10 and again at tick 30, so of 40 ticks, 20 pass paused and the level
    // clock reads 40 − 20 = 20.
    const rapidjson::Document goingOn = play(game, 40, pauseAndGoOn);
    EXPECT_FALSE(visible(goingOn, "Paused"));
    EXPECT_EQ(goingOn["tick"].GetDouble(), 20);
    // Holding right for 60 ticks from the hero's start at x 48 reaches the first coin, placed at x
    // 160.
    EXPECT_EQ(play(game, 60, holdRight)["score"].GetDouble(), 10);
}

TEST(SampleRules, WingItCrashesOnLandingAndPlaysAgain) {
    const Project game = buildWingIt();
    const rapidjson::Document crashed = play(game, 200);
    // With no flapping, the bird lands within 200 ticks.
    EXPECT_EQ(object(crashed, "Bird")["flags"].GetDouble(), 1);  // switch 0: crashed
    EXPECT_TRUE(visible(crashed, "Game Over"));
    EXPECT_TRUE(visible(crashed, "Play Again"));
    EXPECT_EQ(timesPlayed(crashed, soundNamed(game, "Hit")), 1);

    // The click at (320, 270) on tick 200 comes after the crash seen above.
    const rapidjson::Document again =
        play(game, 210, "{\"tick\": 200, \"mouse\": [320, 270], \"mouseDown\": true}\n{\"tick\": 202, \"mouseDown\": false}\n");
    EXPECT_FALSE(visible(again, "Game Over"));
    EXPECT_EQ(object(again, "Bird")["flags"].GetDouble(), 0);
    EXPECT_LT(again["tick"].GetDouble(), 20);  // the level started again

    // Flapping keeps the bird in the air.
    std::string flaps;
    // Space is tapped at ticks 1, 21, ..., 181, ten flaps in all.
    for (int t = 1; t < 200; t += 20)
        flaps += "{\"tick\": " + std::to_string(t) + ", \"down\": \"Space\"}\n{\"tick\": " + std::to_string(t + 1) +
                 ", \"up\": \"Space\"}\n";
    const rapidjson::Document flying = play(game, 150, flaps);
    EXPECT_EQ(object(flying, "Bird")["flags"].GetDouble(), 0);
    EXPECT_FALSE(visible(flying, "Tip"));
}

TEST(SampleRules, StarDefenderLasersScoreAndTheAliensWinInTheEnd) {
    const Project game = buildStarDefender();
    std::string firing;
    // Space is tapped every 12 ticks, at 1, 13, ..., 889, which is 75 shots in all.
    for (int t = 1; t < 900; t += 12)
        firing += "{\"tick\": " + std::to_string(t) + ", \"down\": \"Space\"}\n{\"tick\": " + std::to_string(t + 1) +
                  ", \"up\": \"Space\"}\n";
    const rapidjson::Document shooting = play(game, 900, firing);
    EXPECT_GT(shooting["score"].GetDouble(), 0);
    EXPECT_GT(timesPlayed(shooting, soundNamed(game, "Explosion")), 0);

    // An hour of 3600 idle ticks, with no shots fired.
    const rapidjson::Document idle = play(game, 3600);
    EXPECT_EQ(idle["lives"].GetDouble(), 0);
    EXPECT_FALSE(visible(idle, "Spaceship"));
    EXPECT_TRUE(visible(idle, "Game Over"));
    EXPECT_EQ(idle["score"].GetDouble(), 0);
}

TEST(SampleRules, CrystalMazeDoorsOpenAndAGhostThatSeesThePlayerCatchesIt) {
    const Project game = buildCrystalMaze3d();
    // Step down one cell, walk right to the wooden door and press Space.
    const char* toTheDoor =
        "{\"tick\": 1, \"down\": [\"ShiftLeft\", \"ArrowRight\"]}\n"
        "{\"tick\": 24, \"up\": [\"ShiftLeft\", \"ArrowRight\"]}\n"
        "{\"tick\": 25, \"down\": \"ArrowUp\"}\n"
        "{\"tick\": 100, \"down\": \"Space\"}\n{\"tick\": 101, \"up\": \"Space\"}\n";
    // 99 ticks stops just before Space is pressed at tick 100, so the door is still shut.
    const rapidjson::Document before = play(game, 99, toTheDoor);
    // 8 × 64 + 32 = 544.
    EXPECT_EQ(object(before, "Ghost")["x"].GetDouble(), 8 * 64 + 32);  // it can't see through the door
    // 260 ticks runs well past the door opening at tick 100.
    const rapidjson::Document caught = play(game, 260, toTheDoor);
    EXPECT_EQ(timesPlayed(caught, soundNamed(game, "Door")), 1);
    EXPECT_EQ(timesPlayed(caught, soundNamed(game, "Power down")), 1);
    EXPECT_EQ(caught["lives"].GetDouble(), 2);
    EXPECT_EQ(object(caught, "Player")["y"].GetDouble(), 96);  // back in the starting row
}

TEST(SampleRules, DungeonKeyGemsCountAndScore) {
    const Project game = buildDungeonKey();
    // Left is held from tick 1; 40 ticks is enough to pick up one gem.
    const rapidjson::Document summary = play(game, 40, "{\"tick\": 1, \"down\": \"ArrowLeft\"}\n");
    EXPECT_EQ(object(summary, "Gems")["value"].GetDouble(), 1);
    EXPECT_EQ(summary["score"].GetDouble(), 10);
    EXPECT_EQ(timesPlayed(summary, soundNamed(game, "Coin")), 1);
    // Nobody walks through the walls: holding up stops at the top wall.
    EXPECT_GT(object(play(game, 60, "{\"tick\": 1, \"down\": \"ArrowUp\"}\n"), "Hero")["y"].GetDouble(), 32);
}

}  // namespace
}  // namespace marzipod
