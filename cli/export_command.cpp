/*
 * Implements `marzipod export`. It takes a game file, -o for the output page, and optional --title
 * and --player. It loads the game, reads the player script as text, combines the two with
 * buildPage, and writes the result with writeTextFileSafely. Each stage has its own exit status:
 * UsageError for arguments, the loader's status for the game, CannotRead for the script, and
 * CannotWrite for the page.
 */
#include "export_command.hpp"

#include <cstdlib>
#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>

#include "export/page_builder.hpp"
#include "files/safe_write.hpp"
#include "game_loading.hpp"
#include "model/game_file.hpp"

namespace marzipod::cli {

namespace {

int usage(std::string_view problem, CommandStreams& streams) {
    streams.err << "marzipod export: " << problem << "\n"
                << "Usage: marzipod export " << findCommand("export")->usage << '\n';
    return UsageError;
}

}  // namespace

// A non-empty environment variable wins. Otherwise the path comes from the program's own path in
// /proc/self/exe, two folders up: /b/bin/marzipod gives /b/wasm/web/marzipod_runtime.js. If that
// link cannot be read, the path is relative to the current folder.
std::string defaultPlayerScriptPath() {
    if (const char* given = std::getenv("MARZIPOD_PLAYER_SCRIPT"); given && *given) return given;
    std::error_code problem;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", problem);
    if (problem) return "wasm/web/marzipod_runtime.js";
    return (program.parent_path().parent_path() / "wasm" / "web" / "marzipod_runtime.js").string();
}

int exportCommand(CommandArguments arguments, CommandStreams& streams) {
    std::optional<std::string> input, output, title, player;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Stores the next argument in the given option and moves i past it. It returns false when
        // the option is the last word. A repeated option keeps its last value.
        auto value = [&](std::optional<std::string>& into) {
            if (i + 1 >= arguments.size()) return false;
            into = arguments[++i];
            return true;
        };
        if (argument == "-o" || argument == "--output") {
            if (!value(output)) return usage("-o needs the page's file name.", streams);
        } else if (argument == "--title") {
            if (!value(title)) return usage("--title needs a title.", streams);
        } else if (argument == "--player") {
            if (!value(player)) return usage("--player needs the player script's file name.", streams);
        } else if (input || (argument.size() > 1 && argument[0] == '-')) {
            return usage("\"" + argument + "\" is not something this command understands.", streams);
        } else {
            input = argument;
        }
    }
    if (!input) return usage("name one game file (or - for standard input).", streams);
    if (!output) return usage("say where to write the page with -o FILE.html.", streams);

    LoadedGame game = loadGame(*input, streams);
    if (!game.project) return game.status;
    const Project& project = *game.project;
    const std::string playerPath = player ? *player : defaultPlayerScriptPath();
    // Passing streams.in means a --player of "-" reads the script from standard input.
    FileText script = readFileText(playerPath, streams.in);
    if (!script.ok) {
        streams.err << "marzipod export: Couldn't open the player script " << playerPath << ": " << script.error
                    << "\nBuild it with `make build`, or name it with --player FILE.\n";
        return CannotRead;
    }
    // Without --title, buildPage's two-argument form is used, so whatever title it chooses
    // applies.
    const std::string page =
        title ? buildPage(project, script.text, std::string_view(*title)) : buildPage(project, script.text);
    // Through a temporary file and a rename: a page that fails half-way
    // (a full disk) leaves the old page as it was.
    try {
        writeTextFileSafely(*output, page);
    } catch (const FileError& error) {
        streams.err << "marzipod export: Couldn't write " << *output << ": " << error.what() << '\n';
        return CannotWrite;
    }
    return Success;
}

}  // namespace marzipod::cli
