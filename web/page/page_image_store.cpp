/*
 * Keeps two tables: every picture's stored size from the project, and the pictures the browser has
 * decoded. decoded() lets a picture be drawn without a mask, add() replaces that entry with one
 * built from its pixels, and complete() drops every decoded entry that still has no mask. Until
 * complete(), lookups of stored but undecoded pictures are recorded in `missing` while noteMissing
 * is set.
 */
#include "page_image_store.hpp"

#include <iterator>

#include "engine/decoding_image_store.hpp"

namespace marzipod {

PageImageStore::PageImageStore(const Project& game) {
    for (const auto& [id, asset] : game.assets.images)
        stored.emplace(id, ImageInfo{asset.width, asset.height, nullptr, false, nullptr});
}

const ImageInfo* PageImageStore::storedWithinLimit(const std::string& imageId) const {
    auto size = stored.find(imageId);
    if (size == stored.end()) return nullptr;
    const std::int64_t width = size->second.width, height = size->second.height;
    // Rejects negative sizes and sizes whose pixel count exceeds maxPicturePixels, dividing
    // instead of multiplying so that large sizes cannot overflow; a width of 0 always passes.
    if (width < 0 || height < 0 || (width > 0 && height > maxPicturePixels / width)) return nullptr;
    return &size->second;
}

void PageImageStore::add(const std::string& imageId, const RgbaImage& pixels) {
    const ImageInfo* size = storedWithinLimit(imageId);
    if (!size) return;
    if (pixels.width < 0 || pixels.height < 0 ||
        static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height) * 4 != pixels.pixels.size())
        return;
    images.insert_or_assign(imageId, imageInfoOf(pixels, size->width, size->height));
}

void PageImageStore::decoded(const std::string& imageId) {
    if (const ImageInfo* size = storedWithinLimit(imageId))
        images.try_emplace(imageId, ImageInfo{size->width, size->height, nullptr, true, nullptr});
}

void PageImageStore::complete() {
    // erase returns the next iterator, so the loop moves on whether the entry was kept or erased.
    for (auto it = images.begin(); it != images.end();) it = it->second.mask ? std::next(it) : images.erase(it);
    noteMissing = false;
    missing.clear();
}

const ImageInfo* PageImageStore::image(const std::string& imageId) const {
    auto it = images.find(imageId);
    if (it != images.end()) return &it->second;
    if (noteMissing && stored.count(imageId) != 0) missing.insert(imageId);
    return nullptr;
}

}  // namespace marzipod
