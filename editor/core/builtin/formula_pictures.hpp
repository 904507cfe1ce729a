#pragma once
// The formula-drawn sprite and tile pictures: shapes and textures that are
// smoother than pixel art or too large for it.

#include <string_view>

#include "model/png_writer.hpp"

namespace marzipod {

// Sprites
RgbaImage paddlePicture();                     // 64 × 12
RgbaImage ballPicture();                       // 12 × 12
RgbaImage brickPicture(std::uint32_t colour);  // 48 × 16, colour 0xRRGGBB
RgbaImage explosionPicture(int step);          // 30 × 30, steps 1 to 4
RgbaImage pipesPicture();                      // 36 × 720, gap of 140 centred at y 360
RgbaImage doorPicture(bool open);              // 36 × 48

// Tiles, by the built-in item id: ice, sand, snow, crate, ladder, grass, stone,
// brickwall, dungeonfloor, metal (32 × 32), bridge (32 × 10), ledge (32 × 8),
// cloud (64 × 18), water (32 × 16, partly see-through). Throws
// std::invalid_argument for another id.
RgbaImage tilePicture(std::string_view id);

}  // namespace marzipod
