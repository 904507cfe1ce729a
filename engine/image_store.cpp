/*
 * Builds pictures' run-time info: maskedImage keeps a decoded mask and also packs it into one
 * 64-bit word per row where it fits, and NullImageStore knows every game picture by its size
 * alone.
 */
#include "image_store.hpp"

namespace marzipod {

ImageInfo maskedImage(std::int64_t width, std::int64_t height, std::vector<std::uint8_t> mask) {
    ImageInfo info{width, height, nullptr, true, nullptr};
    // Only widths from 1 to 64 fit a word; wider or empty pictures keep the byte mask only.
    if (width > 0 && width <= 64 && height > 0) {
        const auto w = static_cast<std::size_t>(width);
        auto rows = std::make_shared<std::vector<std::uint64_t>>(static_cast<std::size_t>(height), 0);
        // Pixels a short mask lacks stay clear.
        for (std::size_t i = 0; i < mask.size() && i < w * rows->size(); ++i)
            if (mask[i]) (*rows)[i / w] |= std::uint64_t{1} << (i % w);
        info.maskRows = std::move(rows);
    }
    // The byte mask is kept as given, also when it is shorter than width x height.
    info.mask = std::make_shared<const std::vector<std::uint8_t>>(std::move(mask));
    return info;
}

NullImageStore::NullImageStore(const Project& project) {
    for (const auto& [id, asset] : project.assets.images)
        images.emplace(id, ImageInfo{asset.width, asset.height, nullptr, false, nullptr});
}

const ImageInfo* NullImageStore::image(const std::string& imageId) const {
    auto it = images.find(imageId);
    return it == images.end() ? nullptr : &it->second;
}

}  // namespace marzipod
