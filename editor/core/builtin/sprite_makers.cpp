/*
 * Builds new object types for built-in sprites and tiles, together with the image assets they
 * show. Every sprite maker ends in newSpriteType, which fills the sprite settings they share. The
 * art-based makers go through fromArt. It turns pixel art into named pictures plus animation plans
 * that hold only picture indices, then hands both to spriteWithPictures. That function creates the
 * images and turns each plan index into a frame through frameShowing. Tiles have no animations;
 * they point a backdrop straight at their one image.
 */
#include "sprite_makers.hpp"

#include <map>

#include "model/ids.hpp"

namespace marzipod {

namespace {

// The literal true fills the type's visible-at-start flag. A new "obj" id is requested from makeId
// on each call, so every make yields its own type id.
ObjectType newSpriteType(std::string name, OrderedMap<Animation> animations, Movement movement) {
    ActiveType active;
    active.animations = std::move(animations);
    active.movement = std::move(movement);
    active.fineCollision = true;
    active.destroyIfTooFar = true;
    active.altValueNames = defaultAltValueNames();
    return ObjectType{makeId("obj"), std::move(name), true, std::move(active)};
}

// Turns pixel-art animations into named pictures and animations over them.
NewObjectType fromArt(std::string name, std::span<const ArtAnimation> animations, Movement movement, bool twoSided) {
    std::vector<NamedPicture> pictures;
    std::vector<PictureAnimation> plans;
    // The key is the address of the art's first row, so only the very same art data is merged, not
    // art that merely looks alike. The value holds the right and left picture indices.
    std::map<const std::string_view*, std::pair<std::size_t, std::size_t>> pictureOfArt;
    for (const ArtAnimation& animation : animations) {
        // Two-sided sprites ignore the art's own fps and play at 8.
        PictureAnimation plan{animation.name, twoSided ? 8 : animation.fps, animation.loop, {}, {}};
        for (std::size_t k = 0; k < animation.frames.size(); ++k) {
            const PixelArt art = animation.frames[k];
            auto found = pictureOfArt.find(art.data());
            if (found == pictureOfArt.end()) {
                // A reused art keeps the name from its first use: art first met as frame 1 of
                // "stopped" is still named "{name} stopped 1" when "walking" shows it too.
                const std::string pictureName =
                    animation.frames.size() > 1 ? name + " " + animation.name + " " + std::to_string(k + 1) : name;
                const std::size_t right = pictures.size();
                pictures.push_back({pictureName, artPicture(art)});
                // Without mirroring, left just repeats the right index and is never pushed into a
                // plan.
                std::size_t left = right;
                if (twoSided) {
                    left = pictures.size();
                    pictures.push_back({pictureName + " left", mirroredArtPicture(art)});
                }
                found = pictureOfArt.emplace(art.data(), std::pair{right, left}).first;
            }
            plan.right.push_back(found->second.first);
            if (twoSided) plan.left.push_back(found->second.second);
        }
        plans.push_back(std::move(plan));
    }
    // Up to here pictures and plans are plain lists and indices; spriteWithPictures creates the
    // image assets and resolves the indices against them.
    return spriteWithPictures(std::move(name), pictures, plans, std::move(movement));
}

}  // namespace

// Halving is done in integers before the conversion, so a 15×9 picture gets hot spot (7, 4) and
// action point (15, 4).
AnimationFrame frameShowing(const ImageAsset& image) {
    const double halfHeight = static_cast<double>(image.height / 2);
    return AnimationFrame{image.id, Point{static_cast<double>(image.width / 2), halfHeight},
                          Point{static_cast<double>(image.width), halfHeight}};
}

NewObjectType onePictureSprite(std::string name, const PictureSource& picture, Movement movement) {
    ImageAsset image = newImage(name, picture);
    OrderedMap<Animation> animations;
    animations.set("stopped", defaultAnimation(image, 8));
    // The type is built while image is still local, and image is moved into the list only
    // afterwards.
    NewObjectType made{newSpriteType(std::move(name), std::move(animations), std::move(movement)), {}};
    made.images.push_back(std::move(image));
    return made;
}

NewObjectType animatedSprite(std::string name, std::span<const ArtAnimation> animations, Movement movement) {
    return fromArt(std::move(name), animations, std::move(movement), false);
}

NewObjectType twoSidedSprite(std::string name, std::span<const ArtAnimation> animations, Movement movement) {
    return fromArt(std::move(name), animations, std::move(movement), true);
}

NewObjectType spriteWithPictures(std::string name, std::span<const NamedPicture> pictures,
                                 std::span<const PictureAnimation> animations, Movement movement) {
    NewObjectType made;
    for (const NamedPicture& picture : pictures) made.images.push_back(newImage(picture.name, picture.source));
    OrderedMap<Animation> built;
    for (const PictureAnimation& plan : animations) {
        Animation animation;
        animation.fps = plan.fps;
        animation.loop = plan.loop;
        animation.backTo = 0;
        AnimationDirection right;
        // at() throws std::out_of_range for a plan index past the picture list. Direction "0" is
        // set even when the plan has no right frames, while "16" appears only for a non-empty left
        // list.
        for (std::size_t index : plan.right) right.frames.push_back(frameShowing(made.images.at(index)));
        animation.directions.set("0", std::move(right));
        if (!plan.left.empty()) {
            AnimationDirection left;
            for (std::size_t index : plan.left) left.frames.push_back(frameShowing(made.images.at(index)));
            animation.directions.set("16", std::move(left));
        }
        built.set(plan.name, std::move(animation));
    }
    made.type = newSpriteType(std::move(name), std::move(built), std::move(movement));
    return made;
}

NewObjectType tile(std::string name, const PictureSource& picture, Obstacle obstacle) {
    ImageAsset image = newImage(name, picture);
    // image.id is copied into the backdrop before image is moved into the list below, so these two
    // lines must keep this order.
    NewObjectType made{ObjectType{makeId("obj"), std::move(name), true, BackdropType{image.id, obstacle}}, {}};
    made.images.push_back(std::move(image));
    return made;
}

}  // namespace marzipod
