/*
 * Drives the tool in-process through run() and checks exit statuses and the exact text on each
 * stream. A new game must come through check and both format styles unchanged. check must report
 * every bad file in argument order and return the worst status, with system errors in the system's
 * own words. Wrong command lines must give usage errors with nothing on standard output, and every
 * command must have a help page reachable two ways.
 */
#include "cli/tool.hpp"
#include "tool_run.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace marzipod::cli {
namespace {

// The message for anything that doesn't parse as JSON, an empty file included.
constexpr const char* notJson = "This file is not a Marzipod game (it is not valid JSON).";

TEST_F(ToolFiles, NewGameIsCheckedAndFormattedUnchanged) {
    ToolRun created = run({"new", "Space Race"});
    ASSERT_EQ(created.status, Success);
    EXPECT_EQ(created.err, "");
    // rfind at position 0 is a starts-with test: the text must open with the version and then the
    // name given.
    EXPECT_EQ(created.out.rfind("{\n  \"version\": 1,\n  \"name\": \"Space Race\",", 0), 0u) << created.out;
    // The printed game ends without a newline.
    EXPECT_NE(created.out.back(), '\n');

    std::string path = write("space.marzipod", created.out);
    ToolRun checked = run({"check", path});
    EXPECT_EQ(checked.status, Success);
    EXPECT_EQ(checked.out + checked.err, "");

    ToolRun formatted = run({"format", path});
    EXPECT_EQ(formatted.status, Success);
    // Formatting a fresh game changes nothing, byte for byte.
    EXPECT_EQ(formatted.out, created.out);

    ToolRun fromInput = run({"format", "-"}, created.out);
    EXPECT_EQ(fromInput.out, created.out);

    ToolRun compact = run({"format", "--compact", "-"}, created.out);
    EXPECT_EQ(compact.status, Success);
    EXPECT_EQ(compact.out.find('\n'), std::string::npos);
    // Reformatting the one-line text gives back the indented form exactly, so compact loses
    // nothing.
    EXPECT_EQ(run({"format", "-"}, compact.out).out, created.out);
}

TEST_F(ToolFiles, NewGameWithoutNameIsCalledMyGame) {
    EXPECT_NE(run({"new"}).out.find("\"name\": \"My Game\""), std::string::npos);
}

TEST_F(ToolFiles, CheckReportsEachBadFileAndExitsWithTheWorstStatus) {
    std::string good = write("good.marzipod", run({"new"}).out);
    std::string broken = write("broken.marzipod", "{\"version\": 1,");
    std::string list = write("list.marzipod", "[]");
    std::string missing = (folder / "missing.marzipod").string();

    // The valid file adds nothing to the output. The two bad ones are reported in argument order
    // with status InvalidGame.
    ToolRun onlyBad = run({"check", good, broken, list});
    EXPECT_EQ(onlyBad.status, InvalidGame);
    EXPECT_EQ(onlyBad.out, "");
    EXPECT_EQ(onlyBad.err, broken + ": " + notJson + "\n" + list +
                               ": This game file is damaged at (top): Invalid input: expected object, "
                               "received array\n");

    // An unreadable file (CannotRead, 2) outranks an invalid one (1), so the worst status is the
    // largest. The report lines still follow argument order.
    ToolRun withMissing = run({"check", missing, broken, good});
    EXPECT_EQ(withMissing.status, CannotRead);
    EXPECT_EQ(withMissing.err, missing + ": Couldn't open that file: No such file or directory\n" + broken +
                                   ": " + notJson + "\n");
}

TEST_F(ToolFiles, FolderAndEmptyFileAreReportedInTheSystemsWords) {
    // "Is a directory" is the system's error text, not the tool's.
    EXPECT_EQ(run({"check", folder.string()}).err,
              folder.string() + ": Couldn't open that file: Is a directory\n");
    std::string empty = write("empty.marzipod", "");
    ToolRun emptyRun = run({"check", empty});
    EXPECT_EQ(emptyRun.status, InvalidGame);
    EXPECT_EQ(emptyRun.err, empty + ": " + notJson + "\n");
}

TEST_F(ToolFiles, FormatOfAnInvalidGamePrintsOnlyTheProblem) {
    ToolRun result = run({"format", "-"}, "{\"version\": 2}");
    EXPECT_EQ(result.status, InvalidGame);
    EXPECT_EQ(result.out, "");
    // With standard input the file name printed is -, and the message names the member at fault.
    EXPECT_EQ(result.err, "-: This game file is damaged at version: Invalid input: expected 1\n");
}

TEST(Tool, WrongCommandLinesAreUsageErrors) {
    struct Case {
        std::vector<std::string> arguments;
        std::string errorStart;
    };
    // Each case must exit with UsageError, start its error with the given words and print nothing
    // on standard output. An empty command line gets the overview on standard error.
    const Case cases[] = {
        {{}, "Marzipod, the game maker for beginners"},
        {{"draw"}, "marzipod: there is no command called \"draw\"."},
        {{"help", "draw"}, "marzipod: there is no command called \"draw\"."},
        {{"check"}, "marzipod check: name at least one game file."},
        {{"format"}, "marzipod format: name one game file"},
        {{"format", "a", "b"}, "marzipod format: \"b\" is not something this command understands."},
        {{"format", "--pretty", "a"}, "marzipod format: \"--pretty\" is not something"},
        {{"new", "My", "Game"}, "marzipod new: give at most one name"},
    };
    for (const Case& c : cases) {
        ToolRun result = run(c.arguments);
        EXPECT_EQ(result.status, UsageError) << c.errorStart;
        EXPECT_EQ(result.err.rfind(c.errorStart, 0), 0u) << result.err;
        EXPECT_EQ(result.out, "");
    }
}

TEST(Tool, HelpListsEveryCommandAndEachCommandHasItsOwn) {
    ToolRun overview = run({"--help"});
    EXPECT_EQ(overview.status, Success);
    for (const Command& command : commands()) {
        // Each name must appear indented two spaces and followed by a space, as the overview's
        // padding lays it out.
        EXPECT_NE(overview.out.find("  " + std::string(command.name) + " "), std::string::npos) << command.name;
        for (std::vector<std::string> arguments :
             {std::vector<std::string>{std::string(command.name), "--help"},
              std::vector<std::string>{"help", std::string(command.name)}}) {
            // "NAME --help" and "help NAME" must both open with the same usage line.
            ToolRun help = run(arguments);
            EXPECT_EQ(help.status, Success);
            EXPECT_EQ(help.out.rfind("Usage: marzipod " + std::string(command.name) + " " +
                                         std::string(command.usage) + "\n",
                                     0),
                      0u)
                << help.out;
        }
    }
}

}  // namespace
}  // namespace marzipod::cli
