#pragma once
// The bridge's commands of the "Check my game" panel and the toolbar's badge.
// Each reads its arguments by name and answers JSON (command_table.hpp).

#include <string>

#include "editor/core/command_args.hpp"

namespace marzipod {

struct Editor;

std::string startCheckCommand(Editor&, const CommandArgs&);
std::string checkStepCommand(Editor&, const CommandArgs&);
std::string checkPanelCommand(Editor&, const CommandArgs&);
std::string fixFindingCommand(Editor&, const CommandArgs&);
std::string showFindingCommand(Editor&, const CommandArgs&);
std::string checkBadgeCommand(Editor&, const CommandArgs&);

}  // namespace marzipod
