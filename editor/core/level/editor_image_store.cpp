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
        // A picture this side cannot read still shows on the page; it is then
        // hit by its box alone.
        ImageInfo info = decodeImage(asset).value_or(ImageInfo{asset.width, asset.height, nullptr, true, nullptr});
        info.hasBitmap = true;
        images.insert_or_assign(id, Entry{asset.png, std::move(info)});
    }
}

const ImageInfo* EditorImageStore::image(const std::string& imageId) const {
    auto found = images.find(imageId);
    return found == images.end() ? nullptr : &found->second.info;
}

}  // namespace marzipod
