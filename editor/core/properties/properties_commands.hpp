#pragma once
// The bridge's commands of the properties panel.
// Each reads its arguments by name and answers JSON (command_table.hpp).

#include <string>

#include "editor/core/command_args.hpp"

namespace marzipod {

struct Editor;

std::string propertiesPanelCommand(Editor&, const CommandArgs&);
std::string setPropertyCommand(Editor&, const CommandArgs&);
std::string useOwnBackgroundCommand(Editor&, const CommandArgs&);

}  // namespace marzipod
