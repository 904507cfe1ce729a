/*
 * Implements `marzipod describe`, which prints one level of a game as readable text. It takes a
 * file name and an optional --level, loads the game through loadGame, checks that the level
 * exists, then walks that frame's event rows with Printer. Printer writes each event as a numbered
 * When/Do block, each group as an indented Group / End of group pair, and each comment as "# "
 * lines. One event counter runs across the whole level, so numbering carries on inside groups.
 * Conditions and actions become sentences through sentenceOf, which is given the registry, the
 * project and the level index.
 */
#include "describe_command.hpp"

#include <cmath>
#include <optional>
#include <ostream>

#include "game_loading.hpp"
#include "events/catalogue/catalogue.hpp"
#include "events/metadata/row_sentence.hpp"
#include "model/game_file.hpp"

namespace marzipod::cli {

namespace {

// Prints the problem and then this command's usage line, and returns UsageError. The result of
// findCommand("describe") is used without a check, so the command table must hold "describe".
int usageError(std::string_view problem, CommandStreams& streams) {
    streams.err << "marzipod describe: " << problem << "\n"
                << "Usage: marzipod describe " << findCommand("describe")->usage << '\n';
    return UsageError;
}

// Only 1 to 9 ASCII digits pass, so "-1", "+3" and "1.0" give nothing. The largest accepted value
// is 999999999, so stoul cannot throw or overflow here.
std::optional<std::size_t> levelNumber(const std::string& word) {
    if (word.empty() || word.size() > 9) return std::nullopt;
    for (char c : word)
        if (c < '0' || c > '9') return std::nullopt;
    return static_cast<std::size_t>(std::stoul(word));
}

struct Printer {
    const Registry& registry;
    const Project& project;
    std::size_t levelIndex;
    std::ostream& out;
    // Counts events across the whole level, nested groups included. It is incremented before use,
    // so the first event is numbered 1.
    int eventNumber = 0;

    void rows(const std::vector<EventRow>& list, const std::string& indent) {
        for (const EventRow& row : list) {
            switch (row.kind()) {
                case EventRowKind::Event: event(std::get<Event>(row.body), indent); break;
                case EventRowKind::Group: group(std::get<EventGroup>(row.body), indent); break;
                case EventRowKind::Comment: comment(std::get<Comment>(row.body), indent); break;
            }
        }
    }

    void event(const Event& event, const std::string& indent) {
        const std::string number = std::to_string(++eventNumber) + ". ";
        // The body is indented by the width of the number. For the first event at top level, "1. "
        // is 3 wide, so "Do" gets 3 spaces and each sentence gets 5 (inner plus two), as the test
        // expects.
        const std::string inner = indent + std::string(number.size(), ' ');
        out << indent << number << "When";
        if (event.disabled.value_or(false)) out << " (switched off)";
        out << '\n';
        // An event with no conditions says so instead of printing an empty When block.
        if (event.conditions.empty()) out << inner << "  (always)\n";
        for (const Condition& condition : event.conditions)
            out << inner << "  " << sentenceOf(condition, registry, project, levelIndex) << '\n';
        out << inner << "Do\n";
        if (event.actions.empty()) out << inner << "  (nothing)\n";
        for (const Action& action : event.actions)
            out << inner << "  " << sentenceOf(action, registry, project, levelIndex) << '\n';
    }

    void group(const EventGroup& group, const std::string& indent) {
        out << indent << "Group \"" << group.name << "\"";
        if (!group.activeAtStart) out << " (off when the level starts)";
        if (group.everyLevel.value_or(false)) out << " (works in every level)";
        out << '\n';
        // Rows inside a group are indented two more spaces. Going back through rows lets groups
        // nest to any depth.
        rows(group.rows, indent + "  ");
        out << indent << "End of group \"" << group.name << "\"\n";
    }

    void comment(const Comment& comment, const std::string& indent) {
        // Each line of a comment keeps the comment mark, so a long note stays readable.
        std::size_t start = 0;
        // Worked example: for "Scoring\nand more", the newline is found at 7, so "# Scoring" is
        // printed and start becomes 8. The next find gives npos, substr takes the rest ("# and
        // more"), and the loop stops. Text with no newline prints one line, and empty text prints
        // "# ".
        while (true) {
            const std::size_t end = comment.text.find('\n', start);
            out << indent << "# " << comment.text.substr(start, end - start) << '\n';
            if (end == std::string::npos) break;
            start = end + 1;
        }
    }
};

}  // namespace

int describeCommand(CommandArguments arguments, CommandStreams& streams) {
    std::optional<std::string> file;
    std::size_t level = 0;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        if (word == "--level") {
            // The value is taken with ++i, so it is never read again as a file name. If --level is
            // the last word, the value is nothing and the command stops with a usage error.
            std::optional<std::size_t> number = i + 1 < arguments.size() ? levelNumber(arguments[++i]) : std::nullopt;
            if (!number) return usageError("--level needs a whole number from 0.", streams);
            level = *number;
        } else if (file || (word.size() > 1 && word[0] == '-')) {
            return usageError("\"" + word + "\" is not something this command understands.", streams);
        } else {
            file = word;
        }
    }
    if (!file) return usageError("name one game file (or - for standard input).", streams);

    LoadedGame game = loadGame(*file, streams);
    // loadGame has already printed the problem, and its status (CannotRead or InvalidGame) becomes
    // the exit status.
    if (!game.project) return game.status;
    const Project& project = *game.project;
    // Levels count from 0. For example, a game with 2 frames accepts 0 and 1, and --level 2
    // reports "this game has 2 levels".
    if (level >= project.frames.size())
        return usageError("this game has " + std::to_string(project.frames.size()) + " level" +
                              (project.frames.size() == 1 ? "" : "s") + "; --level counts from 0.",
                          streams);

    const Frame& frame = project.frames[level];
    streams.out << "Level " << level << ": \"" << frame.name << "\"\n";
    if (frame.events.empty()) streams.out << "(no events)\n";
    // The built-in registry is dereferenced without a check. The level index passed here has just
    // been checked against frames.size().
    Printer printer{*builtinRegistry(), project, level, streams.out};
    printer.rows(frame.events, "");
    return Success;
}

}  // namespace marzipod::cli
