#pragma once
// The view state as the page reads it, and the page's changes to it.

#include <string>

#include "editor/core/command_args.hpp"
#include "view_state.hpp"

namespace marzipod {

// Every field; the clipboard only as {kind, count} (its content stays here).
std::string viewStateJson(const ViewState& view);

// Sets the fields named in `fields` (null clears a field that may be empty).
// Fields with commands of their own (the level, the clipboard, play, the
// dialog, zoom requests) are not set this way.
void setViewFields(ViewState& view, const CommandArgs& fields);

}  // namespace marzipod
