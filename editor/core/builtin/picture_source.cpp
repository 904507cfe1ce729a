/*
 * Turns pixel art or a formula drawing into a PictureSource, which pairs a cache key with a
 * drawing function. For the whole process, it keeps one encoded PNG data URL per key, so a
 * repeated key reuses the first result.
 */
#include "picture_source.hpp"

#include <map>
#include <mutex>

#include "model/ids.hpp"
#include "model/pixel_art.hpp"

namespace marzipod {

namespace {

// Pixel art is static data, so its address names it.
std::string artKey(PixelArt art, std::string_view side) {
    // The rows' address and row count are combined with the facing side, so one art array yields
    // separate keys for its right- and left-facing pictures.
    return "art:" + std::to_string(reinterpret_cast<std::uintptr_t>(art.data())) + ":" + std::to_string(art.size()) +
           ":" + std::string(side);
}

}  // namespace

PictureSource artPicture(PixelArt art) {
    return PictureSource{artKey(art, "right"), [art] { return renderPixelArt(art); }};
}

PictureSource mirroredArtPicture(PixelArt art) {
    return PictureSource{artKey(art, "left"), [art] { return renderPixelArt(mirrorPixelArt(art)); }};
}

PictureSource formulaPicture(std::string key, std::function<RgbaImage()> draw) {
    return PictureSource{"formula:" + key, std::move(draw)};
}

SharedPicture sharedPicture(const PictureSource& source) {
    static std::mutex lock;
    static std::map<std::string, SharedPicture, std::less<>> made;
    const std::lock_guard<std::mutex> guard(lock);
    auto found = made.find(source.key);
    if (found != made.end()) return found->second;
    // Drawing and encoding happen with the lock held, so concurrent callers wait. If draw throws,
    // nothing is stored and the next call tries again.
    const RgbaImage image = source.draw();
    SharedPicture picture{shareText(pngDataUrl(image)), image.width, image.height};
    made.emplace(source.key, picture);
    return picture;
}

ImageAsset newImage(std::string name, const PictureSource& source) {
    const SharedPicture picture = sharedPicture(source);
    return ImageAsset{makeId("img"), std::move(name), picture.width, picture.height, picture.png};
}

}  // namespace marzipod
