#pragma once
// The bridge's commands of playing in the editor and of Teach me.
// Each reads its arguments by name and answers JSON (command_table.hpp).

#include <string>

#include "editor/core/command_args.hpp"

namespace marzipod {

struct Editor;

std::string startPlayCommand(Editor&, const CommandArgs&);
std::string stopPlayCommand(Editor&, const CommandArgs&);
std::string playSessionCommand(Editor&, const CommandArgs&);
std::string pausePlayCommand(Editor&, const CommandArgs&);
std::string restartPlayCommand(Editor&, const CommandArgs&);
std::string mutePlayCommand(Editor&, const CommandArgs&);
std::string teachPlayCommand(Editor&, const CommandArgs&);
std::string answerTeachMeCommand(Editor&, const CommandArgs&);
std::string endPlayCommand(Editor&, const CommandArgs&);

}  // namespace marzipod
