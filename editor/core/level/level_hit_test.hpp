#pragma once
// Which placed objects a click or a marquee in the level view lands on.

#include <optional>
#include <string>
#include <vector>

#include "engine/rect.hpp"
#include "level_scene.hpp"

namespace marzipod {

// Boxes smaller than this many canvas pixels are widened to it, so that tiny
// objects can still be clicked at any zoom.
inline constexpr double minimumHitPixels = 16;

// The placed instance under a level point: tried from the front of the draw
// order to the back, skipping locked layers. A box narrower or lower than the
// minimum at this zoom is widened about its centre and any point in it
// counts; otherwise the point must lie in the box (left and top edges
// included) and, for a picture with a mask, over an opaque pixel.
std::optional<std::string> hitTest(const LevelScene& level, Point at, double zoom);

// The placed instances on unlocked layers whose boxes overlap the rectangle
// (boxes and rectangles without area never do), in the level's order.
std::vector<std::string> marqueeHits(const LevelScene& level, const Rect& area);

}  // namespace marzipod
