#pragma once
// The pictures of a game on a web page. The browser decodes every picture,
// since it draws them, and hands each one's pixels over once; the collision
// masks are built from them here, as natively. A picture the browser could
// not decode has no entry: its sprites are not drawn and test by their boxes.
//
// A page shows its first picture before the pixels come: while the browser
// is still decoding, a draw notes the pictures it asked for in vain, the
// page says which ones are decoded (drawn, without masks yet), and every
// picture's pixels follow before the game's first tick.

#include <set>
#include <string>
#include <unordered_map>

#include "engine/image_store.hpp"
#include "model/png_writer.hpp"

namespace marzipod {

struct PageImageStore : ImageStore {
    std::unordered_map<std::string, ImageInfo> stored;  // each picture's stored size, without pixels
    std::unordered_map<std::string, ImageInfo> images;  // the pictures decoded
    bool noteMissing = false;                           // set while the browser is still decoding
    mutable std::set<std::string> missing;              // stored pictures a draw asked for before they were decoded

    explicit PageImageStore(const Project& game);
    // A decoded picture of the game; pixels of unknown pictures, or of
    // pictures over the size limit, are left out.
    void add(const std::string& imageId, const RgbaImage& pixels);
    // A picture the browser has decoded, drawn from now on; its mask comes with its pixels.
    void decoded(const std::string& imageId);
    // Every decoded picture's pixels are in: a picture whose pixels were left
    // out is not drawn either, and draws stop noting what they miss.
    void complete();
    const ImageInfo* image(const std::string& imageId) const override;
    bool ready() const override { return true; }

private:
    const ImageInfo* storedWithinLimit(const std::string& imageId) const;
};

}  // namespace marzipod
