#pragma once
// How a picture of one of the Level tab's canvases (the 2D view or the map
// of a 3D level) begins: the screen surface at the canvas's size, sharp
// pixels, and the view's ground all over.

#include <string>

#include "engine/canvas.hpp"

namespace marzipod {

// False when the canvas has no area yet, and there is nothing to draw.
bool clearViewCanvas(Canvas& g, double width, double height, const std::string& ground);

}  // namespace marzipod
