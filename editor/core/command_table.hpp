#pragma once
// Every command the page can run, by name, with JSON arguments and a JSON
// result: the table names, for each command, the function in its folder's
// *_commands.cpp that reads the arguments and does the work. A new edit
// operation or editor command reaches the page by getting a row here; the
// bridge needs nothing else.
//
// Edit rows take "label" (the undo label; each row has a default) and
// "mergeKey" (continuous gestures), and "frameId" where they work on a level
// (default: the current level).

#include <span>
#include <string>
#include <string_view>

#include "command_args.hpp"
#include "editor.hpp"

namespace marzipod {

struct CommandDef {
    std::string_view name;
    // Runs the command; returns its result as JSON text ("null" for none).
    std::string (*run)(Editor& editor, const CommandArgs& args);
};

// All commands, grouped by the folder that does the work: document, shell,
// dialogs, tutorial, edits, events, level, map, picture, library,
// properties, storyboard, play.
std::span<const CommandDef> editorCommands();
const CommandDef* findCommand(std::string_view name);

// Runs a command: {"ok":true,"result":...} or {"ok":false,"error":"..."}.
// Never throws; a failed edit leaves the game and its history as they were.
std::string runCommand(Editor& editor, std::string_view name, std::string_view argsJson);

}  // namespace marzipod
