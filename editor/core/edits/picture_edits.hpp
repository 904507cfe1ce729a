#pragma once
// The game's side of picture editing: a sprite's pictures by animation and
// direction, new picture assets, and storing an edited picture.

#include <optional>
#include <string>
#include <vector>

#include "model/project.hpp"
#include "editor/core/picture/picture_cache.hpp"
#include "editor/core/picture/pixel_image.hpp"

namespace marzipod {

// The pictures of an animation facing a direction; none when it has none.
const std::vector<AnimationFrame>* directionFrames(const ActiveType& sprite, const std::string& animation, int direction);
std::vector<AnimationFrame>* directionFrames(ActiveType& sprite, const std::string& animation, int direction);
// The first direction of an animation that has pictures: 0 when it has, else in stored order.
std::optional<int> firstDirectionWithPictures(const ActiveType& sprite, const std::string& animation);

// The animation, made when it does not exist yet: 8 pictures a second,
// repeating except for appearing, disappearing and shooting.
Animation& ensureAnimation(ActiveType& sprite, const std::string& name);
// The pictures of a direction, made (empty) when missing.
std::vector<AnimationFrame>& ensureDirection(ActiveType& sprite, const std::string& animation, int direction);

// A PNG data URL of a picture, kept in the cache so it is never decoded again.
SharedText encodePicture(PictureCache& cache, const PixelImage& image);
// Replaces a stored picture's pixels and size; an EditError when it is gone.
void storePicture(Project& project, const std::string& imageId, const SharedText& png, const PixelImage& image);
// A new picture asset; returns its id.
std::string addPictureAsset(Project& project, PictureCache& cache, const std::string& name, const PixelImage& image);
// Drops a picture that nothing in the game shows any more.
void dropPictureIfUnused(Project& project, const std::string& imageId);

// A picture's record with the usual points: hot spot in the middle, action point at the right edge.
AnimationFrame frameWithDefaultPoints(const std::string& imageId, int width, int height);

}  // namespace marzipod
