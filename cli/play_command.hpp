#pragma once
// `marzipod play`: plays a game headless and prints what happened as JSON.

#include "tool.hpp"

namespace marzipod::cli {

int playCommand(CommandArguments arguments, CommandStreams& streams);

}  // namespace marzipod::cli
