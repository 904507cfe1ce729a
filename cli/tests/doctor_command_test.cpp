/*
 * Tests `marzipod doctor` through the tool runner, using files written with ToolFiles. A new game
 * gives one finding, both as a line and as a JSON array. A sample game gives no "⚠" line. Only bad
 * arguments or an unreadable game give a status other than Success.
 */
#include "cli/tool.hpp"
#include "tool_run.hpp"

#include <gtest/gtest.h>

#include <rapidjson/document.h>

namespace marzipod::cli {
namespace {

TEST_F(ToolFiles, DoctorPrintsOneFindingALineOrOneJsonArray) {
    // A new game: one empty level that nobody can play.
    const std::string empty = write("empty.marzipod", run({"new"}).out);
    ToolRun lines = run({"doctor", empty, "--seconds", "5"});
    EXPECT_EQ(lines.status, Success);
    EXPECT_EQ(lines.err, "");
    EXPECT_EQ(lines.out, "⚠ Level 1: Nothing in Level 1 listens to the player.\n");

    // --json may come before the file name; option order does not matter.
    ToolRun json = run({"doctor", "--json", empty});
    EXPECT_EQ(json.status, Success);
    rapidjson::Document found;
    found.Parse(json.out.c_str());
    ASSERT_TRUE(found.IsArray()) << json.out;
    ASSERT_EQ(found.Size(), 1u);
    EXPECT_STREQ(found[0]["severity"].GetString(), "problem");
    EXPECT_STREQ(found[0]["level"].GetString(), "Level 1");
    EXPECT_STREQ(found[0]["text"].GetString(), "Nothing in Level 1 listens to the player.");
    EXPECT_STREQ(found[0]["check"].GetString(), "not-listening");
    EXPECT_EQ(found[0]["objects"].Size(), 0u);

    // The finished breakout has no problems; whatever tips it gets are marked as such.
    const std::string breakout = write("breakout.marzipod", run({"sample", "zozerovove"}).out);
    ToolRun finished = run({"doctor", breakout, "--seconds", "20"});
    EXPECT_EQ(finished.status, Success);
    EXPECT_EQ(finished.out.find("⚠"), std::string::npos) << finished.out;
}

TEST_F(ToolFiles, DoctorFailsOnlyWhenTheGameCannotBeRead) {
    const std::string broken = write("broken.marzipod", "{\"version\": 1,");
    struct Case {
        std::vector<std::string> arguments;
        int status;
        const char* errorStart;
    };
    const Case cases[] = {
        {{"doctor", broken}, InvalidGame, "broken.marzipod: This file is not a Marzipod game"},
        {{"doctor", (folder / "missing.marzipod").string()}, InvalidGame, "missing.marzipod: Couldn't open that file"},
        {{"doctor"}, UsageError, "marzipod doctor: name one game file"},
        {{"doctor", broken, "--seconds", "0"}, UsageError, "marzipod doctor: --seconds needs a whole number"},
        {{"doctor", broken, "--seconds"}, UsageError, "marzipod doctor: --seconds needs a whole number"},
        {{"doctor", broken, "--fast"}, UsageError, "marzipod doctor: \"--fast\" is not something"},
    };
    for (const Case& c : cases) {
        ToolRun result = run(c.arguments);
        EXPECT_EQ(result.status, c.status) << c.errorStart;
        // find is used rather than a prefix check, because the error starts with the file's full
        // path.
        EXPECT_NE(result.err.find(c.errorStart), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "");
    }
}

}  // namespace
}  // namespace marzipod::cli
