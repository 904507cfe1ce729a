#pragma once
// `marzipod export`: a game as one self-contained web page.

#include <string>

#include "tool.hpp"

namespace marzipod::cli {

int exportCommand(CommandArguments arguments, CommandStreams& streams);

// Where the player script is read from when --player is not given: the
// MARZIPOD_PLAYER_SCRIPT environment variable, else wasm/web/marzipod_runtime.js
// in the build folder holding the program (the program lives in bin/).
std::string defaultPlayerScriptPath();

}  // namespace marzipod::cli
