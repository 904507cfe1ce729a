#pragma once
// 3D levels drawn as text for the first-person tests: '#' a wall, 'D' a door,
// 'L' a locked door, anything else open floor. Each row of text is a map row.

#include <string>
#include <vector>

#include "model/project.hpp"

namespace marzipod::testing {

// A 640 x 480 3D level with the wall types "wall", "door" and "locked" (each
// drawn with the 64 x 64 picture "img-wall") and the sprite type "hero" with
// first-person movement, drawn with "img-dot"; nothing placed yet.
Project mazeGame(const std::vector<std::string>& rows);
// Places a copy of a type in the first level, facing a direction 0..31.
void placeIn(Project& project, const std::string& typeId, double x, double y, std::int64_t direction = 0);

}  // namespace marzipod::testing
