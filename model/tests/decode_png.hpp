#pragma once

// Reads a PNG back with an independent decoder (stb_image), so the writer's
// output is checked by code that did not produce it.

#include <optional>
#include <string_view>

#include "../png_writer.hpp"

namespace marzipod {

// The RGBA pixels of a PNG file, or nullopt when the decoder refuses it.
std::optional<RgbaImage> decodePng(std::string_view png);

}  // namespace marzipod
