#pragma once
// The makers of built-in sprites and tiles. Every call makes a new object type
// (`makeId` ("obj")) and new pictures (`makeId` ("img")); the picture bytes
// are shared. Sprites are visible at start, with fine collision, destroyed
// when too far, and value names "A" to "J". Every animation frame has its hot
// spot at the picture's centre and its action point mid-way up its right edge.

#include <span>
#include <string>
#include <vector>

#include "model/defaults.hpp"
#include "model/project.hpp"
#include "picture_source.hpp"

namespace marzipod {

// One animation drawn as pixel art.
struct ArtAnimation {
    std::string name;
    std::vector<PixelArt> frames;
    double fps = 6;
    bool loop = true;
};

// One animation of a sprite whose pictures have names of their own: the
// pictures (by position) shown in direction 0 and, when any, in direction 16.
struct PictureAnimation {
    std::string name;
    double fps = 8;
    bool loop = true;
    std::vector<std::size_t> right;
    std::vector<std::size_t> left;
};
struct NamedPicture {
    std::string name;
    PictureSource source;
};

// Makers
// A sprite of one picture (named like the sprite) in animation "stopped" at 8 fps.
NewObjectType onePictureSprite(std::string name, const PictureSource& picture, Movement movement = StaticMovement{});
// One picture per frame, named "{name} {animation} {k}" when the animation has
// several frames and "{name}" when it has one, all shown in direction 0. The
// same art used twice (in one animation or another) is the same picture.
NewObjectType animatedSprite(std::string name, std::span<const ArtAnimation> animations,
                             Movement movement = StaticMovement{});
// As animatedSprite at 8 fps, plus a mirrored copy of every frame ("… left")
// shown in direction 16.
NewObjectType twoSidedSprite(std::string name, std::span<const ArtAnimation> animations,
                             Movement movement = StaticMovement{});
// A sprite of named pictures and animations over them.
NewObjectType spriteWithPictures(std::string name, std::span<const NamedPicture> pictures,
                                 std::span<const PictureAnimation> animations, Movement movement = StaticMovement{});
// A backdrop of one picture (named like the tile).
NewObjectType tile(std::string name, const PictureSource& picture, Obstacle obstacle);

// A frame of an animation showing the picture.
AnimationFrame frameShowing(const ImageAsset& image);

}  // namespace marzipod
