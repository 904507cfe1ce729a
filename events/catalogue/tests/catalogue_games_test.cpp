// The fixture games played headless with the built-in catalogue, as
// `marzipod play` plays them, each to an expected final state.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <rapidjson/document.h>

#include "engine/play_report.hpp"
#include "events/catalogue/catalogue.hpp"
#include "fixture_text.hpp"

namespace marzipod {
namespace {

struct GameCase {
    const char* name;
    const char* game;
    const char* input;  // "" for none
    std::int64_t ticks;
    const char* storage;  // "" for empty storage
    double level;
    bool ended;
    double score, lives, score2, lives2;
    std::map<char, double> values;  // the others are 0
    double tick;                    // the level's own tick count at the end
};

const GameCase games[] = {
    // Every 1000 ms: ticks 60, 120, 180; Every 10 ms: every tick; Timer reaches
    // 500 once at 500 ms; "= 1000" never holds, "= 3000" once; a half-second
    // cool-down 7 times in 185 ticks; 1 chance in 0 always; repeats of 2.7 and
    // 3 multiply to 6, a repeat of -2 never runs.
    {"timers and gates", "timers.marzipod", "", 185, "", 0, false, 0, 3, 0, 3,
     {{'A', 3}, {'B', 185}, {'C', 1}, {'D', 500}, {'E', 1001}, {'G', 1}, {'H', 7}, {'I', 185}, {'J', 58}, {'L', 1}, {'M', 6}},
     185},
    // Presses, holds, any key, once per press, clicks of each button, the
    // clicked coin and the coins not clicked, the pointer over a coin, and
    // player 2's Fire 1 being player 1's in a one-player game.
    {"keys and the mouse", "keys-and-mouse.marzipod", "keys-and-mouse.input", 50, "", 0, false, 0, 3, 0, 3,
     {{'A', 2}, {'B', 11}, {'C', 3}, {'D', 2}, {'E', 2}, {'F', 3}, {'G', 1}, {'H', 1}, {'J', 6}, {'K', 2}, {'L', 2}, {'M', 1}},
     50},
    // Halves add up; player 1's lives stop at 0, player 2's go below; player
    // 2's own keys in a two-player game.
    {"score and lives of both players", "players.marzipod", "players.input", 10, "", 0, false, 1, 11, 115, -1,
     {{'A', 6}, {'B', 6}, {'C', 10}, {'D', 10}}, 10},
    {"groups switched on and off", "groups.marzipod", "", 60, "", 0, false, 30, 3, 30, 3, {{'A', 30}, {'B', 18}}, 60},
    // Saved on the third level, the whole game restarted, then carried on:
    // the saved score, lives and values come back, player 2's do not.
    {"save, restart and carry on", "save-and-carry-on.marzipod", "", 20, "", 2, false, 40, 2, 5, 4,
     {{'A', 7}, {'B', 1}, {'C', 1}, {'Z', 26}}, 17},
    {"carry on from a save made earlier", "save-and-carry-on.marzipod", "", 3,
     R"({"marzipod-game:Save and carry on:save": "{\"level\": 1, \"score\": 12, \"values\": [1, \"x\", 3]}"})", 1, false, 12,
     4, 5, 4, {{'A', 1}, {'C', 3}, {'Y', 1000}}, 2},
    {"a save that can't be read is no save", "save-and-carry-on.marzipod", "", 1,
     R"({"marzipod-game:Save and carry on:save": "{\"level\": \"two\"}"})", 2, false, 40, 2, 5, 4, {{'A', 7}, {'Z', 26}}, 0},
    // Next, restart, a deleted level, jump, previous and next past the last
    // level, through fades: the game ends.
    {"every kind of level change", "level-changes.marzipod", "", 300, "", 2, true, 0, 3, 0, 3, {{'A', 1}, {'B', 3}, {'C', 2}}, 3},
    {"restart the game, then end it", "end-and-restart.marzipod", "", 300, "", 1, true, 20, 5, 0, 7, {{'A', 2}, {'C', 1}}, 1},
    // Five coins made one by one (each picked alone), bullets at each hero and
    // at each member of a group; pausing stops the level clock for 24 ticks.
    {"creating objects and pausing", "create-and-pause.marzipod", "create-and-pause.input", 60, "", 0, false, 0, 3, 0, 3,
     {{'A', 15}, {'B', 1}, {'C', 25}, {'D', 1}, {'E', 1}, {'F', 2}}, 36},
    {"gravity, sound and the screen", "gravity-sound-screen.marzipod", "", 240, "", 0, false, 0, 3, 0, 3,
     {{'A', 1}, {'B', 6}, {'C', 7}, {'D', 5}, {'E', 228}, {'F', 229}}, 240},
};

class CatalogueGames : public ::testing::TestWithParam<GameCase> {};

TEST_P(CatalogueGames, PlayToTheExpectedState) {
    const GameCase& game = GetParam();
    ASSERT_FALSE(testing::fixtureText(game.game).empty()) << game.game;
    const PlayResult result = testing::playFixture(game.game, game.ticks, game.input,
                                                   *game.storage ? std::optional<std::string>(game.storage) : std::nullopt);
    ASSERT_TRUE(result.ok) << result.error;

    rapidjson::Document summary;
    summary.Parse(result.output.c_str());
    ASSERT_TRUE(summary.IsObject()) << result.output;
    EXPECT_EQ(summary["level"].GetDouble(), game.level);
    EXPECT_EQ(summary["ended"].GetBool(), game.ended);
    EXPECT_EQ(summary["tick"].GetDouble(), game.tick);
    EXPECT_EQ(summary["score"].GetDouble(), game.score);
    EXPECT_EQ(summary["lives"].GetDouble(), game.lives);
    EXPECT_EQ(summary["score2"].GetDouble(), game.score2);
    EXPECT_EQ(summary["lives2"].GetDouble(), game.lives2);
    const auto& values = summary["values"];
    for (rapidjson::SizeType i = 0; i < 26; ++i) {
        const char letter = static_cast<char>('A' + i);
        const auto expected = game.values.find(letter);
        EXPECT_EQ(values[i].GetDouble(), expected == game.values.end() ? 0 : expected->second) << "value " << letter;
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, CatalogueGames, ::testing::ValuesIn(games), [](const auto& info) {
    std::string name;
    for (const char c : std::string(info.param.name))
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
});

// What the summary holds beyond the values: objects made, sounds, scrolling,
// reported problems and the storage.
PlayResult play(const char* game, std::int64_t ticks, const char* input = "", const char* storage = "") {
    return testing::playFixture(game, ticks, input, *storage ? std::optional<std::string>(storage) : std::nullopt);
}

std::string positions(const rapidjson::Value& instances, const char* name) {
    std::string out;
    for (const auto& inst : instances.GetArray())
        if (std::string(inst["name"].GetString()) == name)
            out += "(" + std::to_string(inst["x"].GetInt()) + "," + std::to_string(inst["y"].GetInt()) + ")";
    return out;
}

TEST(CatalogueGamesDetail, ObjectsAreMadeWhereThePickedAnchorsAre) {
    PlayResult result = play("create-and-pause.marzipod", 2);
    rapidjson::Document summary;
    summary.Parse(result.output.c_str());
    EXPECT_EQ(positions(summary["instances"], "Coin"), "(10,20)(10,20)(10,20)(10,20)(10,20)");
    EXPECT_EQ(positions(summary["instances"], "Bullet"),
              "(100,90)(200,140)(300,190)(101,101)(201,151)(301,201)(11,21)(11,21)(11,21)(11,21)(11,21)");
    ASSERT_EQ(summary["errors"].Size(), 1u);
    EXPECT_STREQ(summary["errors"][0].GetString(),
                 "Event 5: \"Things\" is a group, so it can't be made. Pick one sprite instead.");

    result = play("keys-and-mouse.marzipod", 50, "keys-and-mouse.input");
    summary.Parse(result.output.c_str());
    // One star below the clicked coin, then one further down for each coin
    // not under the pointer, at two clicks.
    EXPECT_EQ(positions(summary["instances"], "Star"), "(200,200)(100,300)(300,300)(100,300)(200,300)(300,300)");
}

TEST(CatalogueGamesDetail, SoundsScrollingAndTheSavedRecord) {
    PlayResult result = play("gravity-sound-screen.marzipod", 11);
    rapidjson::Document summary;
    summary.Parse(result.output.c_str());
    EXPECT_EQ(summary["scrollX"].GetDouble(), 680);  // x 1000 in the middle of a 640-wide screen
    EXPECT_EQ(summary["played"].Size(), 2u);         // unknown and missing sounds play nothing
    EXPECT_STREQ(summary["music"].GetString(), "snd-tune");
    result = play("gravity-sound-screen.marzipod", 240);
    summary.Parse(result.output.c_str());
    EXPECT_EQ(summary["scrollX"].GetDouble(), 1180);  // following the hero across only

    result = play("end-and-restart.marzipod", 300, "", R"({"marzipod-game:End and restart:hiscores": "[{\"name\":\"Ann\",\"score\":40}]"})");
    summary.Parse(result.output.c_str());
    EXPECT_EQ(summary["hiscores"].Size(), 1u);  // restarting the game keeps the high scores
    rapidjson::Document stored;
    stored.Parse(result.storageText.c_str());
    EXPECT_STREQ(stored["marzipod-game:End and restart:save"].GetString(),
                 R"({"level":1,"score":20,"lives":5,"values":[2,0,0,0,0,0,5,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]})");
}

}  // namespace
}  // namespace marzipod
