/*
 * Implements the check, format and new commands. check loads every named file and returns the
 * largest status any of them gave. format loads one game and writes it back with writeGame,
 * indented or, with --compact, compact. new prints a fresh project, named or not. The usage helper
 * looks the command up by name, and that name must be in the command table.
 */
#include "game_commands.hpp"

#include <istream>
#include <optional>
#include <ostream>

#include "game_loading.hpp"
#include "model/defaults.hpp"
#include "model/game_file.hpp"

namespace marzipod::cli {

namespace {

int usageError(std::string_view commandName, std::string_view problem, CommandStreams& streams) {
    // The result is dereferenced without a check, so commandName must be a registered command.
    const Command* command = findCommand(commandName);
    streams.err << "marzipod " << commandName << ": " << problem << "\n"
                << "Usage: marzipod " << commandName << ' ' << command->usage << '\n';
    return UsageError;
}

}  // namespace

int checkCommand(CommandArguments arguments, CommandStreams& streams) {
    if (arguments.empty()) return usageError("check", "name at least one game file.", streams);
    // Starts at Success and keeps the largest status of any file. Every file is loaded even after
    // one fails, so each file's problems are printed.
    int worst = Success;
    for (const std::string& path : arguments) {
        worst = std::max(worst, loadGame(path, streams).status);
    }
    return worst;
}

int formatCommand(CommandArguments arguments, CommandStreams& streams) {
    GameTextLayout layout = GameTextLayout::Indented;
    std::optional<std::string> path;
    for (const std::string& argument : arguments) {
        if (argument == "--compact") {
            layout = GameTextLayout::Compact;
        } else if (path || (argument.size() > 1 && argument[0] == '-')) {
            return usageError("format", "\"" + argument + "\" is not something this command understands.",
                              streams);
        } else {
            path = argument;
        }
    }
    if (!path) return usageError("format", "name one game file (or - for standard input).", streams);
    LoadedGame game = loadGame(*path, streams);
    if (!game.project) return game.status;
    streams.out << writeGame(*game.project, layout);
    return Success;
}

int newCommand(CommandArguments arguments, CommandStreams& streams) {
    if (arguments.size() > 1)
        return usageError("new", "give at most one name (put quotes around a name with spaces).", streams);
    // With no argument the project gets newProject's default name; one argument is used as the
    // name as it is.
    Project project = arguments.empty() ? newProject() : newProject(arguments[0]);
    streams.out << writeGame(project);
    return Success;
}

}  // namespace marzipod::cli
