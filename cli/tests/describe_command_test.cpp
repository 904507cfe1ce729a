// `marzipod describe`: a level's events in the event list's words, with
// groups, comments, negated and unknown rows in place; bad input refused.

#include <gtest/gtest.h>

#include "model/game_file.hpp"
#include "tool_run.hpp"

namespace marzipod::cli {
namespace {

// Puts the command name first and runs the tool, with input used for the "-" file.
ToolRun describe(std::vector<std::string> arguments, const std::string& input) {
    arguments.insert(arguments.begin(), "describe");
    return run(std::move(arguments), input);
}

// Builds one event row from the given id, conditions and actions, with the event's other fields
// left at their defaults.
EventRow eventRow(std::string id, std::vector<Condition> conditions, std::vector<Action> actions) {
    Event event;
    event.conditions = std::move(conditions);
    event.actions = std::move(actions);
    return {std::move(id), event};
}

// Two levels; the second holds a comment, an event, and a group with an
// event whose condition is negated and whose action the catalogue lacks.
std::string twoLevelGame() {
    // Two frames with ids lv-Start and lv-Cave. Only Cave gets rows, so level 0 prints "(no
    // events)".
    Project project;
    for (const char* name : {"Start", "Cave"}) {
        Frame level;
        level.id = std::string("lv-") + name;
        level.name = name;
        project.frames.push_back(level);
    }
    std::vector<EventRow>& rows = project.frames[1].events;
    // A two-line comment checks that every line gets its own "# " mark.
    rows.push_back({"cm-1", Comment{"Scoring\nand more", "#ffffff"}});
    rows.push_back(eventRow("ev-1", {Condition{"c-1", "system.always", std::nullopt, false, {}}},
                            {Action{"a-1", "storyboard.nextFrame", std::nullopt, {}}}));
    EventGroup group;
    group.name = "Music";
    group.activeAtStart = false;
    // This condition's true flag shows up as "NOT:" in the expected output. The action id is not
    // in the catalogue, so it is printed as unknown.
    group.rows.push_back(eventRow("ev-2", {Condition{"c-2", "sound.musicPlaying", std::nullopt, true, {}}},
                                  {Action{"a-2", "old.action", std::nullopt, {}}}));
    rows.push_back({"grp-1", group});
    return writeGame(project);
}

TEST(DescribeCommand, PrintsEventsGroupsAndCommentsInPlace) {
    const ToolRun described = describe({"-", "--level", "1"}, twoLevelGame());
    EXPECT_EQ(described.status, Success) << described.err;
    // The expected text shows the event inside the group numbered 2, following the top-level
    // event, and indented two more spaces.
    EXPECT_EQ(described.out,
              "Level 1: \"Cave\"\n"
              "# Scoring\n"
              "# and more\n"
              "1. When\n"
              "     Always\n"
              "   Do\n"
              "     Go to the next level\n"
              "Group \"Music\" (off when the level starts)\n"
              "  2. When\n"
              "       NOT: Music is playing\n"
              "     Do\n"
              "       (unknown action old.action)\n"
              "End of group \"Music\"\n");
    // With no --level, level 0 is described.
    EXPECT_EQ(describe({"-"}, twoLevelGame()).out, "Level 0: \"Start\"\n(no events)\n");
}

TEST(DescribeCommand, RefusesBadInputInItsOwnWords) {
    struct Case {
        std::vector<std::string> arguments;
        std::string input;
        int status;
        std::string errStart;
    };
    // "-1" after --level is taken as its value rather than as an option, and levelNumber refuses
    // it because '-' is not a digit.
    const Case cases[] = {
        {{}, "", UsageError, "marzipod describe: name one game file"},
        {{"-", "--level"}, "", UsageError, "marzipod describe: --level needs a whole number from 0."},
        {{"-", "--level", "-1"}, "", UsageError, "marzipod describe: --level needs a whole number from 0."},
        {{"-", "--level", "2"}, twoLevelGame(), UsageError, "marzipod describe: this game has 2 levels"},
        {{"-", "--fast"}, "", UsageError, "marzipod describe: \"--fast\" is not something"},
        {{"-"}, "{", InvalidGame, "-: This file is not a Marzipod game"},
        {{"/no/such/file.marzipod"}, "", CannotRead, "/no/such/file.marzipod: Couldn't open that file"},
    };
    for (const Case& c : cases) {
        const ToolRun described = describe(c.arguments, c.input);
        EXPECT_EQ(described.status, c.status) << described.err;
        // rfind with position 0 matches only at the start, so this checks that the error begins
        // with errStart.
        EXPECT_EQ(described.err.rfind(c.errStart, 0), 0u) << described.err;
        // No case prints anything on standard output.
        EXPECT_EQ(described.out, "");
    }
}

}  // namespace
}  // namespace marzipod::cli
