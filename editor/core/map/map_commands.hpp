#pragma once
// The bridge's commands of the map of a 3D level: its canvas, keys and palette.
// Each reads its arguments by name and answers JSON (command_table.hpp).

#include <string>

#include "editor/core/command_args.hpp"

namespace marzipod {

struct Editor;

std::string mapViewCommand(Editor&, const CommandArgs&);
std::string mapViewOpenCommand(Editor&, const CommandArgs&);
std::string mapViewResizeCommand(Editor&, const CommandArgs&);
std::string mapPointerCommand(Editor&, const CommandArgs&);
std::string mapWheelCommand(Editor&, const CommandArgs&);
std::string mapZoomCommand(Editor&, const CommandArgs&);
std::string mapFilledCommand(Editor&, const CommandArgs&);
std::string mapKeyCommand(Editor&, const CommandArgs&);
std::string chooseMapBlockCommand(Editor&, const CommandArgs&);
std::string chooseMapSpriteCommand(Editor&, const CommandArgs&);
std::string renameBlockCommand(Editor&, const CommandArgs&);
std::string setBlockDoorCommand(Editor&, const CommandArgs&);
std::string setBlockLockedCommand(Editor&, const CommandArgs&);

}  // namespace marzipod
