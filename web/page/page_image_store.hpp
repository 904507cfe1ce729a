#pragma once
// The pictures of a game on a web page. The browser decodes every picture,
// since it draws them, and hands each one's pixels over once; the collision
// masks are built from them here, as natively. A picture the browser could
// not decode has no entry: its sprites are not drawn and test by their boxes.

#include <string>
#include <unordered_map>

#include "engine/image_store.hpp"
#include "model/png_writer.hpp"

namespace marzipod {

struct PageImageStore : ImageStore {
    std::unordered_map<std::string, ImageInfo> stored;  // each picture's stored size, without pixels
    std::unordered_map<std::string, ImageInfo> images;  // the pictures handed over

    explicit PageImageStore(const Project& game);
    // A decoded picture of the game; pixels of unknown pictures, or of
    // pictures over the size limit, are left out.
    void add(const std::string& imageId, const RgbaImage& pixels);
    const ImageInfo* image(const std::string& imageId) const override;
    bool ready() const override { return true; }
};

}  // namespace marzipod
