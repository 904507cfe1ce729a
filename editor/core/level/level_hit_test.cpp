/*
 * Finds the placed objects under a point or inside a rectangle in the level view. hitTest walks
 * the level's draw order backwards, so the frontmost candidate wins. It skips instances without a
 * placed id or on locked layers, and tests each against its scene bounds, widened to a zoom-scaled
 * minimum, and then against its picture's mask. marqueeHits uses only bounds overlap over the
 * scene's instance list and also skips dead instances.
 */
#include "level_hit_test.hpp"

#include <cmath>

#include "engine/picture.hpp"

namespace marzipod {

namespace {

// The mask of the picture an object shows, when it shows one.
const ImageInfo* maskOf(const LevelScene& level, const RuntimeInstance& inst) {
    // The current animation frame's picture takes precedence over a backdrop type's own image.
    const std::string* imageId = nullptr;
    if (const AnimationFrame* picture = currentPicture(inst)) imageId = &picture->imageId;
    else if (const auto* backdrop = fieldsOf<BackdropType>(*inst.type)) imageId = &backdrop->imageId;
    if (!imageId) return nullptr;
    // When the level carries an image store, its masked lookup is used; otherwise the scene's
    // assets answer.
    const ImageInfo* info = level.images ? level.images->masked(*imageId) : level.scene->assets.image(*imageId);
    return info && info->mask ? info : nullptr;
}

bool inside(const Rect& box, Point at) {
    return at.x >= box.x && at.x < box.right() && at.y >= box.y && at.y < box.bottom();
}

bool overOpaquePixel(const ImageInfo& mask, const Rect& box, Point at) {
    // floor rather than truncation, so a point just left of or above the box gives -1 and is
    // rejected instead of becoming column or row 0.
    const auto column = static_cast<std::int64_t>(std::floor(at.x - box.x));
    const auto row = static_cast<std::int64_t>(std::floor(at.y - box.y));
    if (column < 0 || row < 0 || column >= mask.width || row >= mask.height) return false;
    return (*mask.mask)[static_cast<std::size_t>(row * mask.width + column)] != 0;
}

bool hits(const LevelScene& level, const RuntimeInstance& inst, Point at, double minimum) {
    Rect box = level.scene->bounds(inst);
    bool widened = false;
    if (box.w < minimum) {
        // Centres the widened box on the old one: w 4, minimum 16 moves x by -6 and sets w to 16.
        box.x += (box.w - minimum) / 2;
        box.w = minimum;
        widened = true;
    }
    if (box.h < minimum) {
        box.y += (box.h - minimum) / 2;
        box.h = minimum;
        widened = true;
    }
    if (!inside(box, at)) return false;
    // The mask is indexed from the box origin, which widening has moved, so a widened box accepts
    // any point inside it.
    if (widened) return true;
    const ImageInfo* mask = maskOf(level, inst);
    return !mask || overOpaquePixel(*mask, box, at);
}

}  // namespace

std::optional<std::string> hitTest(const LevelScene& level, Point at, double zoom) {
    // The minimum is given in screen pixels, so at zoom 2 it is 8 level units and at zoom 0.5 it
    // is 32.
    const double minimum = minimumHitPixels / zoom;
    for (auto it = level.order.rbegin(); it != level.order.rend(); ++it) {
        const RuntimeInstance& inst = **it;
        if (!inst.placedId || level.locked(inst)) continue;
        if (hits(level, inst, at, minimum)) return inst.placedId;
    }
    return std::nullopt;
}

std::vector<std::string> marqueeHits(const LevelScene& level, const Rect& area) {
    std::vector<std::string> ids;
    for (const auto& inst : level.scene->instances) {
        if (inst->dead || !inst->placedId || level.locked(*inst)) continue;
        if (overlap(level.scene->bounds(*inst), area)) ids.push_back(*inst->placedId);
    }
    return ids;
}

}  // namespace marzipod
