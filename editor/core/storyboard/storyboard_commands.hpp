#pragma once
// The bridge's commands of the Game tab and of the sidebar's sounds.
// Each reads its arguments by name and answers JSON (command_table.hpp).

#include <string>

#include "editor/core/command_args.hpp"

namespace marzipod {

struct Editor;

std::string storyboardCommand(Editor&, const CommandArgs&);
std::string storyboardAddLevelCommand(Editor&, const CommandArgs&);
std::string moveCardCommand(Editor&, const CommandArgs&);
std::string duplicateCardCommand(Editor&, const CommandArgs&);
std::string deleteCardQuestionCommand(Editor&, const CommandArgs&);
std::string deleteCardCommand(Editor&, const CommandArgs&);
std::string dropCardCommand(Editor&, const CommandArgs&);
std::string soundsSectionCommand(Editor&, const CommandArgs&);
std::string soundFileProblemCommand(Editor&, const CommandArgs&);
std::string importSoundCommand(Editor&, const CommandArgs&);
std::string deleteSoundCommand(Editor&, const CommandArgs&);

}  // namespace marzipod
