#pragma once
// `marzipod doctor`: checks a game for a beginner's mistakes and prints what it finds.

#include "tool.hpp"

namespace marzipod::cli {

int doctorCommand(CommandArguments arguments, CommandStreams& streams);

}  // namespace marzipod::cli
