#pragma once
// The picture editor's bridge commands (rows of the command table).

#include <string>

#include "editor/core/command_args.hpp"

namespace marzipod {

struct Editor;

std::string pictureEditorCommand(Editor& editor, const CommandArgs& args);  // the tab's view
std::string pictureCanvasCommand(Editor& editor, const CommandArgs& args);  // {width, height}
std::string picturePointerCommand(Editor& editor, const CommandArgs& args); // {phase, x, y, button, alt}: {redraw, changed}
std::string pictureWheelCommand(Editor& editor, const CommandArgs& args);   // {dx, dy}: {redraw, changed}
std::string pictureKeyCommand(Editor& editor, const CommandArgs& args);     // {key, command, alt}: handled
std::string pictureSetCommand(Editor& editor, const CommandArgs& args);     // the user's choices by name
std::string pictureDoCommand(Editor& editor, const CommandArgs& args);      // {action, ...}: the tab's buttons
std::string pictureImportCommand(Editor& editor, const CommandArgs& args);  // {width, height, fileName, sheet} or {failed}

}  // namespace marzipod
