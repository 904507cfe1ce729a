#pragma once
// The nine built-in 3D walls: blocks and doors of first-person levels, each a
// 64 × 64 texture, and the object type a wall becomes in a game.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/png_writer.hpp"
#include "model/project.hpp"

namespace marzipod {

inline constexpr int wallTextureSize = 64;

struct BuiltinWall {
    std::string_view id;
    std::string_view name;
    bool door = false;
    bool locked = false;  // opens only when an event says so
    std::vector<std::string_view> tags;
    std::string_view description;
    RgbaImage (*draw)();
};

// Every built-in wall in library order.
std::span<const BuiltinWall> builtinWalls();
// The wall with that id, or nullptr.
const BuiltinWall* findBuiltinWall(std::string_view id);
// "Doors" for doors, "Blocks" for the rest.
std::string_view wallCategory(const BuiltinWall& wall);

// A wall made for a game: its texture as a new picture and its fields.
struct MadeWall {
    ImageAsset image;
    std::string name;
    bool door = false;
    bool locked = false;
};
// Throws std::invalid_argument "No wall {id}" for an unknown id.
MadeWall makeWall(std::string_view id);

// The id of the game's wall type named like the wall, adding the type
// (`makeId` ("wall"), visible at start) and its picture when there is none.
// Throws std::invalid_argument "No wall {id}" for an unknown id.
std::string ensureWallType(Project& project, std::string_view wallId);

}  // namespace marzipod
