#pragma once
// The bridge's commands of the editor's frame: its view, the toolbar's, menu
// bar's and keyboard's actions, the sidebar's clicks, the questions before
// losing work, and the commands on the selection (delete, duplicate, nudge,
// copy, cut, paste).
// Each reads its arguments by name and answers JSON (command_table.hpp).

#include <string>

#include "editor/core/command_args.hpp"

namespace marzipod {

struct Editor;

std::string shellViewCommand(Editor&, const CommandArgs&);
std::string actionCommand(Editor&, const CommandArgs&);
std::string pressKeyCommand(Editor&, const CommandArgs&);
std::string menuCommand(Editor&, const CommandArgs&);
std::string chooseLevelCommand(Editor&, const CommandArgs&);
std::string newLevelCommand(Editor&, const CommandArgs&);
std::string chooseObjectRowCommand(Editor&, const CommandArgs&);
std::string selectEveryCopyCommand(Editor&, const CommandArgs&);
std::string questionCommand(Editor&, const CommandArgs&);
std::string deleteObjectsCommand(Editor&, const CommandArgs&);
std::string duplicateObjectsCommand(Editor&, const CommandArgs&);
std::string nudgeCommand(Editor&, const CommandArgs&);
std::string selectAllCommand(Editor&, const CommandArgs&);
std::string deleteEventRowCommand(Editor&, const CommandArgs&);
std::string duplicateEventRowCommand(Editor&, const CommandArgs&);
std::string copyCommand(Editor&, const CommandArgs&);
std::string cutCommand(Editor&, const CommandArgs&);
std::string pasteCommand(Editor&, const CommandArgs&);

}  // namespace marzipod
