#pragma once
// A canvas's pointer and wheel as the page sends them to the Level tab's
// views (the 2D level and the map of a 3D level).

#include "editor/core/command_args.hpp"
#include "level_view.hpp"

namespace marzipod {

// {phase: down, move, up, cancel, leave or double; x, y; button; shift, alt, command}
PointerEvent pointerArg(const CommandArgs& args);
// {x, y, dx, dy, deltaMode, command}: a wheel that counts lines moves 16
// pixels a line, one that counts pages the canvas's height a page.
WheelEvent wheelArg(const CommandArgs& args, double canvasHeight);

}  // namespace marzipod
