#pragma once
// `marzipod describe`: prints a level's events as the event list reads them.

#include "tool.hpp"

namespace marzipod::cli {

int describeCommand(CommandArguments arguments, CommandStreams& streams);

}  // namespace marzipod::cli
