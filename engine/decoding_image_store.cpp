/*
 * Turns each picture data URL of a project into an ImageInfo that holds a collision mask at the
 * picture's stored size. The work runs as a chain: pictureBytes takes the base64 payload out of
 * the URL, decodePicture turns it into RGBA, and imageInfoOf reads the alpha into a mask.
 * decodeImage runs the chain and gives up at the first step that yields nothing. The constructor
 * runs decodeImage once for every image asset, keeps the results by id and lists the ids that
 * failed, so image() afterwards is only a lookup.
 */
#include "decoding_image_store.hpp"

#include <algorithm>

#include "model/base64.hpp"

namespace marzipod {

// Only the text after the first ";base64," is decoded, and only when the URL starts with
// "data:image/". The image subtype between them is not checked here, so a failed decode is left to
// decodePicture.
std::optional<std::string> pictureBytes(std::string_view dataUrl) {
    constexpr std::string_view scheme = "data:image/";
    constexpr std::string_view encoding = ";base64,";
    if (dataUrl.substr(0, scheme.size()) != scheme) return std::nullopt;
    const auto comma = dataUrl.find(encoding);
    if (comma == std::string_view::npos) return std::nullopt;
    return decodeBase64(dataUrl.substr(comma + encoding.size()));
}

ImageInfo imageInfoOf(const RgbaImage& picture, std::int64_t width, std::int64_t height) {
    const std::int64_t w = std::max<std::int64_t>(0, width), h = std::max<std::int64_t>(0, height);
    // The mask is row-major at the stored size, one byte a pixel, with negative sizes counted as
    // 0. The original width and height still go to maskedImage.
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(w * h), 0);
    // Pixels beyond the decoded picture stay transparent; pixels beyond the stored size are cut off.
    const std::int64_t rows = std::min<std::int64_t>(h, picture.height);
    // For example, a stored 10x10 over a decoded 4x20 reads rows 0-9 and columns 0-3, and columns
    // 4-9 stay 0.
    const std::int64_t columns = std::min<std::int64_t>(w, picture.width);
    for (std::int64_t r = 0; r < rows; ++r)
        for (std::int64_t c = 0; c < columns; ++c) {
            // Pixels are 4 bytes each, and byte 3 of each is alpha.
            const auto alpha = picture.pixels[static_cast<std::size_t>((r * picture.width + c) * 4 + 3)];
            mask[static_cast<std::size_t>(r * w + c)] = alpha > 0 ? 1 : 0;
        }
    return maskedImage(width, height, std::move(mask));
}

std::optional<ImageInfo> decodeImage(const ImageAsset& asset) {
    if (!asset.png || asset.width < 0 || asset.height < 0) return std::nullopt;
    // Written as a division so that the product cannot overflow. For a width of 4096 the most
    // height allowed is 2^24 / 4096 = 4096.
    if (asset.width > 0 && asset.height > maxPicturePixels / asset.width) return std::nullopt;
    auto bytes = pictureBytes(*asset.png);
    if (!bytes) return std::nullopt;
    auto picture = decodePicture(*bytes);
    if (!picture) return std::nullopt;
    return imageInfoOf(*picture, asset.width, asset.height);
}

DecodingImageStore::DecodingImageStore(const Project& project) {
    for (const auto& [id, asset] : project.assets.images) {
        if (auto info = decodeImage(asset))
            images.emplace(id, std::move(*info));
        else
            failed.push_back(id);
    }
}

// Gives null both for an unknown id and for a picture that failed to decode.
const ImageInfo* DecodingImageStore::image(const std::string& imageId) const {
    auto it = images.find(imageId);
    return it == images.end() ? nullptr : &it->second;
}

}  // namespace marzipod
