#pragma once
// The built-in sprites and tiles of the library: one row per item, in library
// order, each with the maker of its object type and pictures.

#include <span>
#include <string_view>
#include <vector>

#include "model/defaults.hpp"
#include "model/project.hpp"

namespace marzipod {

// One built-in item. Making it gives a new type and new pictures with fresh
// ids every time; the picture bytes are shared between makes.
struct BuiltinItem {
    std::string_view id;
    std::string_view name;
    std::string_view category;
    std::vector<std::string_view> tags;
    std::string_view description;
    NewObjectType (*make)();
};

// The category of the built-in tiles; every other item is a sprite.
inline constexpr std::string_view tilesCategory = "Tiles";

// Every built-in item in library order.
std::span<const BuiltinItem> builtinItems();
// The item with that id, or nullptr.
const BuiltinItem* findBuiltinItem(std::string_view id);
// Makes the item. Throws std::invalid_argument "No built-in item {id}" for an
// unknown id.
NewObjectType makeBuiltinItem(std::string_view id);

}  // namespace marzipod
