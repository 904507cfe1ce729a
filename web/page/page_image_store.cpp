#include "page_image_store.hpp"

#include "engine/decoding_image_store.hpp"

namespace marzipod {

PageImageStore::PageImageStore(const Project& game) {
    for (const auto& [id, asset] : game.assets.images)
        stored.emplace(id, ImageInfo{asset.width, asset.height, nullptr, false});
}

void PageImageStore::add(const std::string& imageId, const RgbaImage& pixels) {
    auto size = stored.find(imageId);
    if (size == stored.end()) return;
    const std::int64_t width = size->second.width, height = size->second.height;
    if (width < 0 || height < 0 || (width > 0 && height > maxPicturePixels / width)) return;
    if (pixels.width < 0 || pixels.height < 0 ||
        static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height) * 4 != pixels.pixels.size())
        return;
    images.insert_or_assign(imageId, imageInfoOf(pixels, width, height));
}

const ImageInfo* PageImageStore::image(const std::string& imageId) const {
    auto it = images.find(imageId);
    return it == images.end() ? nullptr : &it->second;
}

}  // namespace marzipod
