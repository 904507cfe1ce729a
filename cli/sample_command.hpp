#pragma once
// `marzipod sample`: writes one of the sample games, or lists them.

#include "tool.hpp"

namespace marzipod::cli {

int sampleCommand(CommandArguments arguments, CommandStreams& streams);

}  // namespace marzipod::cli
