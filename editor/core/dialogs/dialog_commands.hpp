#pragma once
// The bridge's commands of the welcome, help, share and failure dialogs.
// Each reads its arguments by name and answers JSON (command_table.hpp).

#include <string>

#include "editor/core/command_args.hpp"

namespace marzipod {

struct Editor;

std::string sampleListCommand(Editor&, const CommandArgs&);
std::string welcomeTextsCommand(Editor&, const CommandArgs&);
std::string helpTopicsCommand(Editor&, const CommandArgs&);
std::string openSampleCommand(Editor&, const CommandArgs&);
std::string setPlayerScriptCommand(Editor&, const CommandArgs&);
std::string failureDialogCommand(Editor&, const CommandArgs&);
std::string shareDialogCommand(Editor&, const CommandArgs&);
std::string sharedPageCommand(Editor&, const CommandArgs&);
std::string shareSucceededCommand(Editor&, const CommandArgs&);
std::string shareFailedCommand(Editor&, const CommandArgs&);
std::string sharePlayFailedCommand(Editor&, const CommandArgs&);

}  // namespace marzipod
