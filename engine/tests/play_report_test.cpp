/*
 * Tests playGame and readPlayOptions. playGame reads a game's text and plays it headless for a set
 * number of ticks, with an optional input script, seed and trace, and gives either output text or
 * a named problem with an error message. readPlayOptions reads the web player's options into a
 * request. fixture loads the test games and input scripts from the fixtures directory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/play_report.hpp"

namespace marzipod {
namespace {

std::string fixture(const std::string& name) {
    // Binary mode keeps the file's bytes as they are.
    std::ifstream in(std::string(MARZIPOD_ENGINE_FIXTURES) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(PlayReport, SameSeedAndInputGiveTheSameRunAndSeedsMatter) {
    PlayRequest request;
    request.gameText = fixture("rain-and-clocks.marzipod");
    request.ticks = 90;
    request.inputScript = fixture("rain-and-clocks.input");
    request.trace = true;
    PlayResult first = playGame(request);
    ASSERT_TRUE(first.ok) << first.error;
    // The same request twice must give the same output; the third run changes only the seed.
    EXPECT_EQ(playGame(request).output, first.output);
    request.seed = 2;
    EXPECT_NE(playGame(request).output, first.output);
    // One trace line per tick, then the summary.
    EXPECT_EQ(std::count(first.output.begin(), first.output.end(), '\n'), 91);
    EXPECT_NE(first.output.find(R"("text":"ac")"), std::string::npos);
}

TEST(PlayReport, StoppedAtTheEndOfTheGivenTicksWithTheSummary) {
    PlayRequest request;
    request.gameText = fixture("two-levels.marzipod");
    request.ticks = 3;
    PlayResult result = playGame(request);
    ASSERT_TRUE(result.ok) << result.error;
    // The first 94 characters cover the summary up to the "values" key, whose contents are not
    // compared.
    EXPECT_EQ(result.output.substr(0, 94),
              R"({"tick":3,"ticks":3,"level":0,"ended":false,"score":0,"lives":5,"score2":0,"lives2":5,"values")");
    EXPECT_NE(result.output.find(R"("scrollX":580,"scrollY":0)"), std::string::npos);
    EXPECT_NE(result.output.find(R"("errors":[],"played":[],"music":null})"), std::string::npos);
    // When nothing is stored, the storage text is an empty JSON object.
    EXPECT_EQ(result.storageText, "{}");
}

TEST(PlayReport, BadRequestsAreNamed) {
    struct Case {
        const char* game;
        const char* script;
        std::int64_t level;
        PlayProblem problem;
        const char* error;
    };
    const Case cases[] = {
        {"{", "", 0, PlayProblem::Game, "This file is not a Marzipod game (it is not valid JSON)."},
        {nullptr, "\n{\"tick\": 1.5}\n", 0, PlayProblem::Request, "Input script line 2: \"tick\" must be a whole number from 1."},
        {nullptr, "{\"tick\": 1, \"jump\": true}", 0, PlayProblem::Request,
         "Input script line 1: \"jump\" is not something an input line can hold."},
        {nullptr, "{\"tick\": 1, \"mouse\": [1]}", 0, PlayProblem::Request, "Input script line 1: \"mouse\" must be [x, y]."},
        {nullptr, "[]", 0, PlayProblem::Request, "Input script line 1: it is not a JSON object."},
        {nullptr, "", 2, PlayProblem::Request, "There is no level 2: the game has 2 (counted from 0)."},
    };
    for (const Case& c : cases) {
        PlayRequest request;
        // A null game means the valid two-level fixture is used, so the problem lies in the script
        // or the level.
        request.gameText = c.game ? c.game : fixture("two-levels.marzipod");
        request.inputScript = c.script;
        request.level = c.level;
        request.ticks = 1;
        PlayResult result = playGame(request);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.problem, c.problem) << c.error;
        EXPECT_EQ(result.error, c.error);
        // Any failure leaves the output empty.
        EXPECT_TRUE(result.output.empty());
    }
}

TEST(PlayReport, OptionsOfTheWebPlayer) {
    PlayRequest request;
    // On success readPlayOptions returns no error and fills the request; storage is kept as JSON
    // text.
    EXPECT_FALSE(readPlayOptions(R"({"ticks":5,"seed":3,"level":1,"trace":true,"storage":{"k":"v"},"input":""})", request));
    EXPECT_EQ(request.ticks, 5);
    EXPECT_EQ(request.seed, 3);
    EXPECT_EQ(request.level, 1);
    EXPECT_TRUE(request.trace);
    EXPECT_EQ(request.storageText, R"({"k":"v"})");
    PlayRequest other;
    // ticks is required, and negative counts and unknown keys are refused by name.
    EXPECT_EQ(readPlayOptions(R"({"seed":3})", other), "Say how many ticks to play (\"ticks\").");
    EXPECT_EQ(readPlayOptions(R"({"ticks":-1})", other), "\"ticks\" must be a whole number from 0.");
    EXPECT_EQ(readPlayOptions(R"({"ticks":1,"fast":true})", other), "\"fast\" is not a play option.");
}

}  // namespace
}  // namespace marzipod
