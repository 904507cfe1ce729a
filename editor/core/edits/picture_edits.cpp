/*
 * Finds and creates a sprite's pictures by animation and direction, turns pixel images into PNG
 * data URLs kept in a picture cache, and writes them into the game's image assets. Directions are
 * kept under their number as a string key, so both lookup and creation convert with
 * std::to_string. An edited picture is encoded with encodePicture and then written with
 * storePicture, which throws when the asset has gone meanwhile. dropPictureIfUnused removes an
 * image only after checking every type and every level background.
 */
#include "picture_edits.hpp"

#include <algorithm>

#include "edit_operations.hpp"
#include "model/ids.hpp"
#include "model/model_queries.hpp"

namespace marzipod {

const std::vector<AnimationFrame>* directionFrames(const ActiveType& sprite, const std::string& animation, int direction) {
    const Animation* found = sprite.animations.find(animation);
    if (!found) return nullptr;
    const AnimationDirection* facing = found->directions.find(std::to_string(direction));
    // A direction with an empty list counts the same as a missing one.
    if (!facing || facing->frames.empty()) return nullptr;
    return &facing->frames;
}

std::vector<AnimationFrame>* directionFrames(ActiveType& sprite, const std::string& animation, int direction) {
    // Reuses the const lookup; the result points into sprite, which the caller already holds
    // non-const.
    return const_cast<std::vector<AnimationFrame>*>(
        directionFrames(static_cast<const ActiveType&>(sprite), animation, direction));
}

std::optional<int> firstDirectionWithPictures(const ActiveType& sprite, const std::string& animation) {
    const Animation* found = sprite.animations.find(animation);
    if (!found) return std::nullopt;
    if (directionFrames(sprite, animation, 0)) return 0;
    for (const auto& [key, facing] : found->directions)
        if (!facing.frames.empty()) return std::clamp(std::atoi(key.c_str()), 0, 31);
    return std::nullopt;
}

Animation& ensureAnimation(ActiveType& sprite, const std::string& name) {
    if (Animation* found = sprite.animations.find(name)) return *found;
    Animation animation;
    animation.fps = 8;
    // These three names play once; every other animation loops.
    animation.loop = name != "appearing" && name != "disappearing" && name != "shooting";
    animation.backTo = 0;
    // set returns the stored animation, so the reference points into the sprite.
    return sprite.animations.set(name, std::move(animation));
}

std::vector<AnimationFrame>& ensureDirection(ActiveType& sprite, const std::string& animation, int direction) {
    Animation& found = ensureAnimation(sprite, animation);
    const std::string key = std::to_string(direction);
    if (AnimationDirection* facing = found.directions.find(key)) return facing->frames;
    return found.directions.set(key, AnimationDirection{}).frames;
}

SharedText encodePicture(PictureCache& cache, const PixelImage& image) {
    // The same URL is the cache key and the returned text.
    std::string url = pngDataUrl(toRgba(image));
    keepPicture(cache, url, image);
    return shareText(std::move(url));
}

void storePicture(Project& project, const std::string& imageId, const SharedText& png, const PixelImage& image) {
    ImageAsset* asset = project.assets.images.find(imageId);
    if (!asset) throw EditError("That picture is no longer in the game.");
    asset->png = png;
    asset->width = image.width;
    asset->height = image.height;
}

std::string addPictureAsset(Project& project, PictureCache& cache, const std::string& name, const PixelImage& image) {
    // Fields in order: a fresh id, the name, the size, then the encoded PNG.
    ImageAsset asset{makeId("img"), name, image.width, image.height, encodePicture(cache, image)};
    std::string id = asset.id;
    project.assets.images.set(id, std::move(asset));
    return id;
}

void dropPictureIfUnused(Project& project, const std::string& imageId) {
    for (const auto& [typeId, type] : project.objectTypes) {
        const std::vector<std::string> used = imagesUsedBy(type);
        if (std::find(used.begin(), used.end(), imageId) != used.end()) return;
    }
    for (const Frame& frame : project.frames)
        if (frame.background && frame.background->imageId == imageId) return;
    project.assets.images.erase(imageId);
}

AnimationFrame frameWithDefaultPoints(const std::string& imageId, int width, int height) {
    // Integer division: a 33 by 33 picture gets its hot spot at 16, 16 and its action point at 33,
    // 16.
    return AnimationFrame{imageId, Point{static_cast<double>(width / 2), static_cast<double>(height / 2)},
                          Point{static_cast<double>(width), static_cast<double>(height / 2)}};
}

}  // namespace marzipod
