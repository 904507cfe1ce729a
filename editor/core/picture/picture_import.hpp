#pragma once
// Pictures the user brings from a file: the page decodes the file to pixels,
// which wait here until the editor makes a picture of them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/png_writer.hpp"
#include "model/project.hpp"

namespace marzipod {

inline constexpr std::string_view unreadablePictureMessage = "That picture could not be read.";
inline constexpr std::string_view bigPictureMessage = "That picture is quite big, so your game file will be too.";
// A picture's data URL longer than this makes the game file big.
inline constexpr std::size_t bigPictureLength = 3000000;

// The bytes the page writes decoded pixels into (RGBA, rows top to bottom).
std::vector<std::uint8_t>& importedPixels();

// The pixels as an image of that size; none when they do not make one
// (no pixels, or a byte count that does not match width × height × 4).
std::optional<RgbaImage> importedImage(std::int64_t width, std::int64_t height,
                                       const std::vector<std::uint8_t>& pixels);

// Scaled down (never up), keeping proportions, to fit within maxWidth × maxHeight.
// Each new pixel is the average of the pixels it covers, weighted by alpha.
RgbaImage scaledToFit(const RgbaImage& image, std::int64_t maxWidth, std::int64_t maxHeight);

// A file's name without its folder and extension: "Sunny Hills.png" → "Sunny Hills".
std::string pictureNameFromFile(std::string_view fileName);

// A new picture (fresh id) of the image, encoded as PNG.
ImageAsset pictureFromImage(const RgbaImage& image, std::string name);

}  // namespace marzipod
