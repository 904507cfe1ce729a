#pragma once

// Pixel art: the small letter drawings most built-in sprites are made from.
// Each string is one row (top row first), each character one art pixel.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "png_writer.hpp"

namespace marzipod {

// One palette letter and its colour as 0xRRGGBB.
struct PaletteEntry {
    char letter;
    std::uint32_t rgb;
};

// The sixteen colours of pixel art. Any other character ('.' by convention)
// is a transparent pixel.
// clang-format off
inline constexpr std::array<PaletteEntry, 16> pixelArtPalette = {{
    {'K', 0x000000}, {'b', 0x1d2b53},
    {'W', 0xfff1e8}, {'B', 0x29adff},
    {'R', 0xff004d}, {'P', 0xff77a8},
    {'r', 0x7e2553}, {'S', 0xffccaa},
    {'O', 0xffa300}, {'N', 0xab5236},
    {'Y', 0xffec27}, {'n', 0x5f574f},
    {'G', 0x00e436}, {'L', 0xc2c3c7},
    {'g', 0x008751}, {'D', 0x83769c},
}};
// clang-format on

// Screen pixels per art pixel, across and down, for built-in pictures.
inline constexpr int pixelArtScale = 3;

// The colour of a palette letter, or nullopt for a transparent character.
std::optional<std::uint32_t> paletteColour(char letter);

// Draws pixel art with each art pixel a scale × scale block: width is scale ×
// the longest row, height scale × the number of rows. Transparent characters
// and the missing end of a shorter row are fully transparent, every palette
// letter fully opaque. Throws std::invalid_argument for a scale below 1 or a
// picture too large to address.
RgbaImage renderPixelArt(std::span<const std::string_view> rows, int scale = pixelArtScale);
RgbaImage renderPixelArt(std::span<const std::string> rows, int scale = pixelArtScale);

// The left-facing copy of a drawing: every row reversed after padding it with
// '.' to the longest row, so the copy is always the exact mirror image.
std::vector<std::string> mirrorPixelArt(std::span<const std::string_view> rows);
std::vector<std::string> mirrorPixelArt(std::span<const std::string> rows);

}  // namespace marzipod
