#pragma once
// Small questions every part of the system asks of a game: a level's layers and
// visible size, a player's keys, free names, the pictures a type refers to.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "project.hpp"

namespace marzipod {

// Layers
// A level's layers, or the implicit single layer "layer-1" when it has none.
std::vector<Layer> layersOf(const Frame& frame);
// Position of a layer id in layersOf(frame); 0 for an absent or unknown id.
std::size_t layerIndexOf(const Frame& frame, const std::optional<std::string>& layerId);

// Sizes
struct Size { std::int64_t width = 0, height = 0; };
// What is visible of a level: its own size, or the smaller of screen and level per axis.
Size screenSizeOf(const Frame& frame);
// Whether a 2D level is bigger than its screen on either axis.
bool scrolls(const Frame& frame);
// The playing area: cols x 64 by rows x 64 for a 3D level with a map, else the level's size.
Size playAreaOf(const Frame& frame);

// Keys
extern const Controls playerTwoControls;
const Controls& controlsFor(const Project& project, int player);
// A sprite the player steers (by keys, the mouse, or as a walker in 3D).
bool steeredByPlayer(const ObjectType& type);

// Names
// A type name no other type has (ignoring case), leaving out the type `exceptId`.
std::string uniqueTypeName(const Project& project, std::string_view name,
                           std::optional<std::string_view> exceptId = std::nullopt);
std::string uniqueFrameName(const Project& project, std::string_view name);

// Pictures
std::vector<std::string> imagesUsedBy(const ObjectType& type);
// The picture a sprite is known by: animation "stopped" (else the first),
// direction "0" (else the first), its first picture; none when it has none.
const std::string* firstPictureId(const ActiveType& sprite);

}  // namespace marzipod
