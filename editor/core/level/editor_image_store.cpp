/*
 * Keeps the edited game's pictures for the level view, known by their stored size at once, with
 * collision masks decoded only on first request. update drops entries for pictures the project no
 * longer has. It keeps entries whose data and size are unchanged, so a decoded mask survives. Any
 * other picture gets a fresh, undecoded entry.
 */
#include "editor_image_store.hpp"

#include "engine/decoding_image_store.hpp"

namespace marzipod {

void EditorImageStore::update(const Project& project) {
    const auto& stored = project.assets.images;
    std::erase_if(images, [&](const auto& entry) { return stored.find(entry.first) == nullptr; });
    for (const auto& [id, asset] : stored) {
        auto known = images.find(id);
        if (known != images.end() && known->second.data == asset.png && known->second.info.width == asset.width &&
            known->second.info.height == asset.height)
            continue;
        images.insert_or_assign(id, Entry{asset.png, ImageInfo{asset.width, asset.height, nullptr, true, nullptr}});
    }
}

const ImageInfo* EditorImageStore::image(const std::string& imageId) const {
    auto found = images.find(imageId);
    return found == images.end() ? nullptr : &found->second.info;
}

const ImageInfo* EditorImageStore::masked(const std::string& imageId) const {
    auto found = images.find(imageId);
    if (found == images.end()) return nullptr;
    Entry& entry = found->second;
    if (!entry.decoded) {
        // Marked before decoding, so a picture that fails to decode is not tried again; its entry
        // stays without a mask.
        entry.decoded = true;
        ImageAsset asset;
        asset.png = entry.data;
        asset.width = entry.info.width;
        asset.height = entry.info.height;
        if (std::optional<ImageInfo> decoded = decodeImage(asset)) {
            entry.info.mask = std::move(decoded->mask);
            entry.info.maskRows = std::move(decoded->maskRows);
        }
    }
    return &entry.info;
}

}  // namespace marzipod
