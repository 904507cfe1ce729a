#include "image_store.hpp"

namespace marzipod {

NullImageStore::NullImageStore(const Project& project) {
    for (const auto& [id, asset] : project.assets.images)
        images.emplace(id, ImageInfo{asset.width, asset.height, nullptr, false});
}

const ImageInfo* NullImageStore::image(const std::string& imageId) const {
    auto it = images.find(imageId);
    return it == images.end() ? nullptr : &it->second;
}

}  // namespace marzipod
