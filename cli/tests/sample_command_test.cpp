// `marzipod sample`: every sample's text is a game that `marzipod check`
// accepts; the list and the mistakes a user can make on the command line.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tool_run.hpp"
#include "editor/core/samples/sample_games.hpp"
#include "model/game_file.hpp"

namespace marzipod {
namespace {

using cli::run;
using cli::ToolRun;

TEST(SampleCommand, WritesEachSampleAsAGameThatChecks) {
    // Each sample must print with status 0, read back with the sample's own name, and pass check
    // from standard input with no warning at all.
    for (const SampleGame& sample : sampleGames()) {
        const ToolRun written = run({"sample", std::string(sample.id)});
        ASSERT_EQ(written.status, 0) << written.err;
        EXPECT_EQ(readGame(written.out).name, sample.name);
        const ToolRun checked = run({"check", "-"}, written.out);
        EXPECT_EQ(checked.status, 0) << sample.id << ": " << checked.err;
        EXPECT_EQ(checked.err, "");
    }
    // Zozerovove is the same text every time; the others have new ids.
    EXPECT_EQ(run({"sample", "zozerovove"}).out, run({"sample", "zozerovove"}).out);
    EXPECT_NE(run({"sample", "maze"}).out, run({"sample", "maze"}).out);
}

TEST(SampleCommand, ListsIdsAndNamesInCardOrder) {
    const ToolRun listed = run({"sample", "--list"});
    EXPECT_EQ(listed.status, 0);
    // Ids are padded into one column. The longest ids, zozerovove and platformer, have 10
    // characters, and two spaces after them put every name at column 12, so maze3d gets six
    // spaces.
    EXPECT_EQ(listed.out,
              "zozerovove  Zozerovove\n"
              "platformer  Coin Quest\n"
              "climber     Treetop Trek\n"
              "flyer       Wing It\n"
              "shooter     Star Defender\n"
              "maze3d      Crystal Maze 3D\n"
              "maze        Dungeon Key\n");
}

TEST(SampleCommand, MistakesExitWithUsageErrors) {
    const ToolRun unknown = run({"sample", "pong"});
    // 64 is the usage-error status, and nothing is written to standard output.
    EXPECT_EQ(unknown.status, 64);
    EXPECT_EQ(unknown.out, "");
    EXPECT_EQ(unknown.err,
              "marzipod sample: there is no sample called \"pong\". Run `marzipod sample --list` to see them all.\n");
    // No id and two ids both get the same short usage message.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"sample"}, std::vector<std::string>{"sample", "maze", "flyer"}}) {
        const ToolRun wrong = run(arguments);
        EXPECT_EQ(wrong.status, 64);
        EXPECT_EQ(wrong.err,
                  "marzipod sample: give one sample id, or --list\nUsage: marzipod sample ID | --list\n");
    }
    // --help succeeds because runTool shows a command's help page before the command runs.
    EXPECT_EQ(run({"sample", "--help"}).status, 0);
}

}  // namespace
}  // namespace marzipod
