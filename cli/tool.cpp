/*
 * Maps a command line to one entry of a fixed command table and runs it, with help handled ahead
 * of every command. runTool works on the streams it is given. An empty line prints the overview as
 * a usage error, and a leading help word prints the overview or one command's page. An unknown
 * name is a usage error, and a help word after a command shows that command's page instead of
 * running it. runProgram wraps runTool for a real process: it buffers standard output and writes
 * it to the descriptor only after the command returns, so running out of memory or failing to
 * write each become an exit status with one line of error.
 */
#include "tool.hpp"

#include <algorithm>
#include <array>
#include <new>
#include <ostream>
#include <sstream>

#include "describe_command.hpp"
#include "doctor_command.hpp"
#include "engine/work_limits.hpp"
#include "export_command.hpp"
#include "file_text.hpp"
#include "files/safe_write.hpp"
#include "game_commands.hpp"
#include "play_command.hpp"
#include "sample_command.hpp"

namespace marzipod::cli {

namespace {

// Each entry holds a name, usage, summary, details and the function that runs it, and this order
// is the order of the overview and of commands(). Summaries end without a period because
// printCommandHelp adds one. Details end with a newline because they are printed as they stand.
constexpr std::array commandTable{
    Command{"check", "FILE...", "Check that game files are valid",
            "Prints nothing and exits with 0 when every file is a valid game.\n"
            "Otherwise prints one line per bad file on standard error:\n"
            "  \"{file}: {problem}\" (exit status 1), or\n"
            "  \"{file}: Couldn't open that file: {error}\" (exit status 2).\n"
            "What had to be mended in a valid game (repeated ids, a name repeated\n"
            "inside one object, text that is not UTF-8) is printed as\n"
            "\"{file}: warning: {what}\", one line each; the status stays 0.\n"
            "With several files, all are checked and the worst status is returned.\n"
            "The file name - reads standard input.\n",
            checkCommand},
    Command{"describe", "FILE [--level I]", "Print a level's events as the event list reads them",
            "Reads the game FILE (- for standard input) and prints the events of level I\n"
            "(counting from 0; the first level without --level): each event's number,\n"
            "\"When\" with its conditions and \"Do\" with its actions, in the words the\n"
            "event list uses, with groups and comments where they stand.\n",
            describeCommand},
    Command{"doctor", "FILE [--seconds N] [--json]", "Check a game for a beginner's mistakes",
            "Reads the game FILE (- for standard input), looks through it for what\n"
            "will go wrong (a ball that flies off for ever, a level nothing leads to,\n"
            "an object hidden for good ...), then plays every level without a window\n"
            "for N seconds of game time (default 60), once with no input and once\n"
            "pressing keys and clicking at random (always the same, so a game always\n"
            "gets the same answer). Prints one finding a line: \"⚠ \" for a\n"
            "problem, \"💡 \" for a tip, then the level's name and a colon\n"
            "when it is about one level. --json prints one JSON array instead, each\n"
            "finding {\"severity\": \"problem\" or \"tip\", \"level\": its name or null,\n"
            "\"text\", \"check\": the rule's id, \"objects\": [names]}.\n"
            "Exit status 0 whatever was found; 1 when the file can't be read or is\n"
            "not a valid game (reported as by `marzipod check`).\n",
            doctorCommand},
    Command{"export", "FILE -o PAGE.html [--title TITLE] [--player SCRIPT]",
            "Write a game as one web page that plays it",
            "Writes PAGE.html: the whole game and its player in one file that any\n"
            "web browser opens without a network. TITLE is the page's title (default:\n"
            "the game's name). The player script is read from SCRIPT, else from the\n"
            "file named by MARZIPOD_PLAYER_SCRIPT, else from wasm/web/marzipod_runtime.js\n"
            "in the build folder the program was built in. Problems with the game are\n"
            "reported as by `marzipod check`. The page is written to PAGE.html.saving\n"
            "and renamed over PAGE.html, so a failed write leaves an old page whole.\n",
            exportCommand},
    Command{"format", "[--compact] FILE", "Print a game file the way Marzipod saves it",
            "Reads the game and writes it back on standard output, exactly as\n"
            "Marzipod saves it: two-space indentation, members in their usual\n"
            "order, unknown members left out, repeated ids given fresh ones (as the\n"
            "editor does on opening). --compact writes it on one line,\n"
            "as web pages embed it. The file name - reads standard input.\n"
            "An invalid game is reported as by `marzipod check`.\n",
            formatCommand},
    Command{"new", "[NAME]", "Print a new, empty game",
            "Writes a new game with one empty level on standard output.\n"
            "NAME is the game's title (default \"My Game\").\n",
            newCommand},
    Command{"play", "FILE --ticks N [--seed S] [--level I] [--input SCRIPT] [--storage FILE] [--trace]",
            "Play a game without a window and print what happened",
            "Plays the game from level I (default 0, the first) for N ticks of 1/60 s,\n"
            "or until it ends, with the random generator seeded S (default 1), and\n"
            "prints one JSON object on standard output: the level clock (tick), the\n"
            "ticks run, the level, whether the game ended, scores, lives, the values\n"
            "A to Z, the high scores, the scroll position, every object, the event\n"
            "errors, the sounds played and the music.\n"
            "--input SCRIPT reads JSON lines {\"tick\": n, ...} with any of \"down\" and\n"
            "  \"up\" (key codes), \"mouse\" ([x, y] on the screen), \"mouseDown\",\n"
            "  \"rightDown\", \"doubleClick\" and \"type\" (text typed), applied just\n"
            "  before tick n reads its input (the first tick is 1).\n"
            "--storage FILE keeps high scores and saved games in a JSON file between runs.\n"
            "--trace also prints one line per tick with each object's id, x and y.\n"
            "Problems are reported as by `marzipod check`; bad options exit with 64.\n",
            playCommand},
    Command{"sample", "ID | --list", "Print one of the sample games",
            "Builds the sample game ID and writes it on standard output, exactly as\n"
            "Marzipod saves it. --list prints every sample's id and name, in the\n"
            "order the editor shows them. An unknown id exits with 64.\n",
            sampleCommand},
};

// Names are padded to the longest one plus two spaces. describe is the longest at 8 characters, so
// check gets 8 − 5 + 2 = 5 spaces and every summary starts in the same column.
void printOverview(std::ostream& out) {
    out << "Marzipod, the game maker for beginners: the command-line tool.\n\n"
           "Usage: marzipod COMMAND [ARGUMENTS...]\n\n"
           "Commands:\n";
    std::size_t width = 0;
    for (const Command& command : commandTable) width = std::max(width, command.name.size());
    for (const Command& command : commandTable) {
        out << "  " << command.name << std::string(width - command.name.size() + 2, ' ') << command.summary
            << '\n';
    }
    out << "\nFiles are read only when they are regular files (or standard input, -)\n"
           "of at most " << maxInputWords << ". Exit status: 0 done, 1 an invalid game, 2 a file that\n"
           "can't be read, 64 a wrong command line, 74 output that can't be written.\n"
           "\nRun `marzipod COMMAND --help` to learn more about one command.\n";
}

// The usage line comes first, which the help test relies on. Then come the summary with a period
// and the details unchanged.
void printCommandHelp(const Command& command, std::ostream& out) {
    out << "Usage: marzipod " << command.name << ' ' << command.usage << "\n\n"
        << command.summary << ".\n\n"
        << command.details;
}

// Only these two spellings count as asking for help; the word "help" counts only in first place.
bool isHelpWord(std::string_view word) {
    return word == "--help" || word == "-h";
}

}  // namespace

// A view of the static table, which lasts for the whole run of the program.
std::span<const Command> commands() {
    return commandTable;
}

// An exact, case-sensitive match, tried in table order. It returns null for an unknown name, which
// runTool turns into a usage error.
const Command* findCommand(std::string_view name) {
    for (const Command& command : commandTable) {
        if (command.name == name) return &command;
    }
    return nullptr;
}

int runTool(CommandArguments arguments, CommandStreams streams) {
    // An empty command line is a mistake, so the overview goes to the error stream with UsageError
    // rather than to standard output.
    if (arguments.empty()) {
        printOverview(streams.err);
        return UsageError;
    }
    const std::string& first = arguments[0];
    if (isHelpWord(first) || first == "help") {
        // Only the second word is looked at, so in "help check x" the x is ignored.
        if (arguments.size() >= 2) {
            if (const Command* command = findCommand(arguments[1])) {
                printCommandHelp(*command, streams.out);
                return Success;
            }
            streams.err << "marzipod: there is no command called \"" << arguments[1]
                        << "\". Run `marzipod --help` to see them all.\n";
            return UsageError;
        }
        // When help is asked for, the overview is ordinary output and the run succeeds.
        printOverview(streams.out);
        return Success;
    }
    const Command* command = findCommand(first);
    if (command == nullptr) {
        streams.err << "marzipod: there is no command called \"" << first
                    << "\". Run `marzipod --help` to see them all.\n";
        return UsageError;
    }
    // The command sees its arguments without its own name.
    CommandArguments rest = arguments.subspan(1);
    // A help word anywhere after the command wins, so "format a --help" prints format's page and
    // reads no file.
    if (std::any_of(rest.begin(), rest.end(), [](const std::string& word) { return isHelpWord(word); })) {
        printCommandHelp(*command, streams.out);
        return Success;
    }
    return command->run(rest, streams);
}

int runProgram(CommandArguments arguments, std::istream& in, int outputFd, std::ostream& err) {
    // Standard output is collected whole first, so nothing reaches the descriptor unless the
    // command returns.
    std::ostringstream out;
    int status;
    try {
        status = runTool(arguments, {in, out, err});
    } catch (const std::bad_alloc&) {
        err << "marzipod: " << outOfMemoryMessage << '\n';
        return CannotRead;
    }
    try {
        // A failed write replaces the command's own status with CannotWrite, and the error's text
        // gives the system's reason, such as "No space left on device".
        writeAllTo(outputFd, out.view());
    } catch (const FileError& error) {
        err << "marzipod: Couldn't write: " << error.what() << '\n';
        return CannotWrite;
    }
    // Otherwise the command's status stands, and its output has been written even when that status
    // is not Success.
    return status;
}

}  // namespace marzipod::cli
