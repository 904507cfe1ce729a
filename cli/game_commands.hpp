#pragma once
// The commands over game files: check, format and new.

#include "tool.hpp"

namespace marzipod::cli {

int checkCommand(CommandArguments arguments, CommandStreams& streams);
int formatCommand(CommandArguments arguments, CommandStreams& streams);
int newCommand(CommandArguments arguments, CommandStreams& streams);

}  // namespace marzipod::cli
