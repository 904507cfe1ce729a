/*
 * Looks up decoded pictures by data URL and otherwise decodes and stores them, dropping the
 * earliest-inserted entries beyond pictureCacheSize.
 */
#include "picture_cache.hpp"

#include "engine/decoding_image_store.hpp"

namespace marzipod {

std::optional<PixelImage> cachedPicture(PictureCache& cache, const std::string& dataUrl) {
    if (auto found = cache.pictures.find(dataUrl); found != cache.pictures.end()) return found->second;
    std::optional<std::string> bytes = pictureBytes(dataUrl);
    // URLs that cannot be decoded are not stored.
    if (!bytes) return std::nullopt;
    std::optional<RgbaImage> decoded = decodePicture(*bytes);
    if (!decoded) return std::nullopt;
    PixelImage image = fromRgba(std::move(*decoded));
    keepPicture(cache, dataUrl, image);
    return image;
}

void keepPicture(PictureCache& cache, const std::string& dataUrl, const PixelImage& image) {
    // Replacing an existing entry keeps its place in order, so eviction follows first insertion,
    // not last use.
    auto [place, added] = cache.pictures.insert_or_assign(dataUrl, image);
    (void)place;
    if (!added) return;
    cache.order.push_back(dataUrl);
    while (cache.order.size() > pictureCacheSize) {
        cache.pictures.erase(cache.order.front());
        cache.order.pop_front();
    }
}

}  // namespace marzipod
