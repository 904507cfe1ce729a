#pragma once
// Which picture a sprite shows: the animation it wants (with fallbacks), the
// pictures drawn for the nearest direction, and the current frame. The
// picture gives the sprite its box and its action point.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime_instance.hpp"

namespace marzipod {

// The wanted animation, else "stopped", else the first usable one; none
// when the type has no animation with at least one direction.
std::optional<std::pair<std::string, const Animation*>> pickSequence(const ObjectType& type,
                                                                     const std::string& name);
// The pictures of the nearest drawn direction (the higher neighbour first on a tie).
const std::vector<AnimationFrame>* pickFrames(const Animation& animation, int dir);
// The picture a sprite shows now; none for other kinds or without a picture.
const AnimationFrame* currentPicture(const RuntimeInstance& inst);

}  // namespace marzipod
