#pragma once
// The bridge's commands of the running tutorial.
// Each reads its arguments by name and answers JSON (command_table.hpp).

#include <string>

#include "editor/core/command_args.hpp"

namespace marzipod {

struct Editor;

std::string startTutorialCommand(Editor&, const CommandArgs&);
std::string tutorialViewCommand(Editor&, const CommandArgs&);
std::string tutorialNextCommand(Editor&, const CommandArgs&);
std::string tutorialBackCommand(Editor&, const CommandArgs&);
std::string tutorialDoItCommand(Editor&, const CommandArgs&);
std::string tutorialAdvanceCommand(Editor&, const CommandArgs&);
std::string stopTutorialCommand(Editor&, const CommandArgs&);

}  // namespace marzipod
