#pragma once
// The image store of real play: decodes every picture of the game (PNG, GIF
// or JPEG data URLs) and builds its collision mask, identically natively and
// in WebAssembly. The browser keeps its own drawable copies of the pictures;
// this store gives the engine sizes and masks.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "image_store.hpp"
#include "model/png_writer.hpp"

namespace marzipod {

// Pictures larger than this many pixels (stored or decoded) are refused
// rather than risk running out of memory on a hostile game file.
inline constexpr std::int64_t maxPicturePixels = std::int64_t{1} << 24;

struct DecodingImageStore : ImageStore {
    std::unordered_map<std::string, ImageInfo> images;
    // Pictures that could not be decoded, in stored order: they have no
    // entry, so their sprites are not drawn and test by their boxes only.
    std::vector<std::string> failed;

    explicit DecodingImageStore(const Project& project);
    const ImageInfo* image(const std::string& imageId) const override;
    // Every picture is decoded when the store is built; `failed` tells whether all were.
    bool ready() const override { return true; }
};

// Decoding steps
// The bytes of a base64 data URL of a picture; none for anything else.
std::optional<std::string> pictureBytes(std::string_view dataUrl);
// A PNG, GIF (first frame) or JPEG file as RGBA; none when it cannot be read
// or is larger than maxPicturePixels.
std::optional<RgbaImage> decodePicture(std::string_view bytes);
// The picture drawn at its own size at the top-left of a transparent surface
// of the stored size, as the store keeps it: the mask is 1 where alpha is above 0.
ImageInfo imageInfoOf(const RgbaImage& picture, std::int64_t width, std::int64_t height);
// All three steps; none when the picture cannot be decoded.
std::optional<ImageInfo> decodeImage(const ImageAsset& asset);

}  // namespace marzipod
