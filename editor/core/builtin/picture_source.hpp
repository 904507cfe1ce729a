#pragma once
// Where a built-in picture comes from, and the shared PNG bytes it becomes.
// Each drawing is drawn and encoded once; every picture made from it after
// that shares the same data URL string, with an id of its own.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "model/png_writer.hpp"
#include "model/project.hpp"

namespace marzipod {

// Pixel art rows, top row first (see model/pixel_art.hpp).
using PixelArt = std::span<const std::string_view>;

// A drawing and the key it is remembered by (one key per distinct drawing).
struct PictureSource {
    std::string key;
    std::function<RgbaImage()> draw;
};

// Sources
PictureSource artPicture(PixelArt art);
// The left-facing copy: every row reversed.
PictureSource mirroredArtPicture(PixelArt art);
PictureSource formulaPicture(std::string key, std::function<RgbaImage()> draw);

// The drawing's PNG data URL and size, drawn on first use and then shared.
struct SharedPicture {
    SharedText png;
    std::int64_t width = 0;
    std::int64_t height = 0;
};
SharedPicture sharedPicture(const PictureSource& source);

// A new picture of the game: id `makeId` ("img"), the name, the shared bytes.
ImageAsset newImage(std::string name, const PictureSource& source);

}  // namespace marzipod
