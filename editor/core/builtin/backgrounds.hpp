#pragma once
// The ten built-in background pictures (160 × 120, category "Scenes"). A level
// shows a chosen one stretched over the whole screen.

#include <span>
#include <string_view>
#include <vector>

#include "model/png_writer.hpp"
#include "model/project.hpp"

namespace marzipod {

inline constexpr int backgroundWidth = 160;
inline constexpr int backgroundHeight = 120;
inline constexpr std::string_view backgroundsCategory = "Scenes";

struct BuiltinBackground {
    std::string_view id;
    std::string_view name;
    std::vector<std::string_view> tags;
    std::string_view description;
    RgbaImage (*draw)();
};

// Every built-in background in library order.
std::span<const BuiltinBackground> builtinBackgrounds();
// The background with that id, or nullptr.
const BuiltinBackground* findBuiltinBackground(std::string_view id);
// A new picture (fresh id, named like the background, shared bytes). Throws
// std::invalid_argument "No background {id}" for an unknown id.
ImageAsset makeBackground(std::string_view id);

}  // namespace marzipod
