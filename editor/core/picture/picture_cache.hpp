#pragma once
// Decoded pictures by their PNG data URL, so that going back to a picture
// (undo, another picture of the strip, the onion skin) does not decode it
// again. Holds up to 400 pictures and drops the oldest beyond that; callers
// get copies, so editing one never changes the cached picture.

#include <deque>
#include <optional>
#include <string>
#include <unordered_map>

#include "pixel_image.hpp"

namespace marzipod {

inline constexpr std::size_t pictureCacheSize = 400;

struct PictureCache {
    std::unordered_map<std::string, PixelImage> pictures;
    std::deque<std::string> order;  // oldest first
};

// The picture of a data URL, decoding it when the cache does not hold it;
// none when it cannot be decoded.
std::optional<PixelImage> cachedPicture(PictureCache& cache, const std::string& dataUrl);
// Keeps a picture under its data URL (the editor keeps what it just encoded).
void keepPicture(PictureCache& cache, const std::string& dataUrl, const PixelImage& image);

}  // namespace marzipod
