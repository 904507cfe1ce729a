#pragma once
// The marzipod command-line tool: a table of commands and the dispatcher
// over it. Each command is one row; adding a command means adding a row.

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace marzipod::cli {

// Exit statuses shared by every command. A command that looks at several
// files exits with the worst status it met.
enum ExitStatus : int {
    Success = 0,
    InvalidGame = 1,  // a file was read but is not a valid game
    CannotRead = 2,   // a file could not be read at all
    UsageError = 64,  // the command line itself is wrong
    CannotWrite = 74, // the output could not be written (a full disk, say)
};

// Where a command reads and writes; the program passes the standard streams,
// tests pass string streams.
struct CommandStreams {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

using CommandArguments = std::span<const std::string>;
using CommandHandler = int (*)(CommandArguments arguments, CommandStreams& streams);

// One row of the command table.
struct Command {
    std::string_view name;     // what the user types: `marzipod {name} ...`
    std::string_view usage;    // the arguments, as shown after the name
    std::string_view summary;  // one line for the list of commands
    std::string_view details;  // the rest of `marzipod {name} --help`
    CommandHandler run;        // receives the arguments after the name
};

// The table, in the order --help lists it.
std::span<const Command> commands();

// The row named `name`, or nullptr.
const Command* findCommand(std::string_view name);

// Runs the tool on the arguments after the program name; returns the exit status.
int runTool(CommandArguments arguments, CommandStreams streams);

// The program itself: runTool with its standard output gathered and written
// to `outputFd` at the end, so that a write the system refuses (a full disk,
// /dev/full) is noticed: "marzipod: Couldn't write: No space left on device"
// on `err`, and the status CannotWrite.
int runProgram(CommandArguments arguments, std::istream& in, int outputFd, std::ostream& err);

}  // namespace marzipod::cli
