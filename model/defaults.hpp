#pragma once
// A new game, a new level, a new object of each kind, and the default
// movement and animation the editor starts from.

#include <optional>
#include <string>
#include <vector>

#include "project.hpp"

namespace marzipod {

Project newProject(std::string name = "My Game");
Frame newFrame(std::string name = "Level 1", std::optional<std::string> id = std::nullopt);

// A new object type together with the pictures it brings along.
struct NewObjectType {
    ObjectType type;
    std::vector<ImageAsset> images;
};
// Every kind except `backdrop` and `wall`, which are always made from a
// picture or the built-in wall list, gives a type (a `group` is an empty one).
std::optional<NewObjectType> newObjectType(ObjectKind kind);

Movement defaultMovement(MovementKind kind);
// A one-picture animation of the given picture.
Animation defaultAnimation(const ImageAsset& image, double fps);

// The display style of new on-screen objects.
DisplayStyle defaultDisplay();
// The value names of a new sprite: "A" to "J".
std::vector<std::string> defaultAltValueNames();

}  // namespace marzipod
