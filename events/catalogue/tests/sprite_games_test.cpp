// The sprite fixture games played headless with the built-in catalogue, as
// `marzipod play` plays them: a breakout, a shooter and a platformer, each to
// an expected final state.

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

struct SpriteGame {
    const char* name;
    const char* game;
    const char* input;
    std::int64_t ticks;
    double level, tick, score, lives;
    std::map<char, double> values;                 // the others are 0
    std::map<std::string, std::size_t> instances;  // count by type name
};

const SpriteGame spriteGames[] = {
    // The paddle follows the ball, so no life is lost; 11 of the 24 bricks
    // are gone, 10 points each; walls, paddle and bricks all bounce the ball.
    {"breakout", "sprite_breakout.marzipod", "sprite_breakout.input", 1500, 0, 1500, 110, 3, {{'B', 13}},
     {{"Brick", 13}, {"Ball", 1}, {"Paddle", 1}}},
    // Eleven shots leave the ship's nose; two hit enemies, nine leave the
    // top; three fireballs aimed at the ship hit it.
    {"shooter", "sprite_shooter.marzipod", "sprite_shooter.input", 600, 0, 600, 20, 0, {{'A', 11}, {'B', 9}},
     {{"Enemy", 4}, {"Ship", 1}, {"Fireball", 3}, {"Bullet", 0}}},
    // Three coins, one enemy (a life) and the flag: the second level runs
    // for the rest of the ticks.
    {"platformer", "sprite_platformer.marzipod", "sprite_platformer.input", 300, 1, 169, 30, 2,
     {{'A', 1}, {'B', 169}, {'C', 1}}, {{"Hero", 1}, {"Coin", 0}}},
};

class SpriteGames : public ::testing::TestWithParam<SpriteGame> {};

TEST_P(SpriteGames, PlayToTheExpectedState) {
    const SpriteGame& game = GetParam();
    ASSERT_FALSE(testing::fixtureText(game.game).empty()) << game.game;
    const PlayResult result = testing::playFixture(game.game, game.ticks, game.input);
    ASSERT_TRUE(result.ok) << result.error;

    rapidjson::Document summary;
    summary.Parse(result.output.c_str());
    ASSERT_TRUE(summary.IsObject()) << result.output;
    EXPECT_EQ(summary["level"].GetDouble(), game.level);
    EXPECT_EQ(summary["tick"].GetDouble(), game.tick);
    EXPECT_EQ(summary["score"].GetDouble(), game.score);
    EXPECT_EQ(summary["lives"].GetDouble(), game.lives);
    EXPECT_EQ(summary["errors"].Size(), 0u);
    for (rapidjson::SizeType i = 0; i < 26; ++i) {
        const char letter = static_cast<char>('A' + i);
        const auto expected = game.values.find(letter);
        EXPECT_EQ(summary["values"][i].GetDouble(), expected == game.values.end() ? 0 : expected->second)
            << "value " << letter;
    }
    std::map<std::string, std::size_t> counts;
    for (const auto& inst : summary["instances"].GetArray()) ++counts[inst["name"].GetString()];
    for (const auto& [name, count] : game.instances) EXPECT_EQ(counts[name], count) << name;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SpriteGames, ::testing::ValuesIn(spriteGames),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace marzipod
