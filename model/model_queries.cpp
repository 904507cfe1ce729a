/*
 * Answers small questions about a game without changing it, filling in defaults where optional
 * data is absent: an implicit layer, the visible size, the second player's keys, a free name made
 * unique with a number suffix, and the pictures a type refers to.
 */
#include "model_queries.hpp"

#include <algorithm>
#include <cctype>
#include <unordered_set>

#include "model/typed_text.hpp"

namespace marzipod {

std::vector<Layer> layersOf(const Frame& frame) {
    // Returns a copy; a level with no layers, or an empty list, gets one layer with defaultLayerId
    // named "Layer 1".
    if (frame.layers && !frame.layers->empty()) return *frame.layers;
    return {Layer{defaultLayerId, "Layer 1", true, false}};
}

std::size_t layerIndexOf(const Frame& frame, const std::optional<std::string>& layerId) {
    if (!layerId || !frame.layers) return 0;
    const auto& layers = *frame.layers;
    // Indexes frame.layers directly, which matches layersOf whenever the level has layers; without
    // layers 0 is the implicit layer. An unknown id also gives 0, the same as the first layer.
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i].id == *layerId) return i;
    return 0;
}

Size screenSizeOf(const Frame& frame) {
    // Otherwise each axis is clamped on its own: a 640 x 480 screen on a 2000 x 400 level shows
    // 640 x 400.
    if (frame.view == LevelView::FirstPerson || !frame.screen) return {frame.width, frame.height};
    return {std::min(frame.screen->width, frame.width), std::min(frame.screen->height, frame.height)};
}

bool scrolls(const Frame& frame) {
    if (frame.view == LevelView::FirstPerson) return false;
    Size screen = screenSizeOf(frame);
    // Continuing the example, 640 is below 2000, so that level scrolls; first-person levels never
    // do.
    return screen.width < frame.width || screen.height < frame.height;
}

Size playAreaOf(const Frame& frame) {
    if (frame.view == LevelView::FirstPerson && frame.map)
        return {frame.map->cols * 64, frame.map->rows * 64};
    return {frame.width, frame.height};
}

const Controls playerTwoControls{"KeyW", "KeyS", "KeyA", "KeyD", "KeyQ", "KeyE"};

const Controls& controlsFor(const Project& project, int player) {
    // Player 2 gets separate keys only when twoPlayers is set true, and playerTwoControls when
    // controls2 is missing; every other case gets settings.controls.
    if (player == 2 && project.settings.twoPlayers.value_or(false))
        return project.settings.controls2 ? *project.settings.controls2 : playerTwoControls;
    return project.settings.controls;
}

bool steeredByPlayer(const ObjectType& type) {
    // Only active types can be steered; any other kind answers false.
    const ActiveType* sprite = fieldsOf<ActiveType>(type);
    if (!sprite) return false;
    switch (movementKind(sprite->movement)) {
        case MovementKind::EightDirections:
        case MovementKind::Platform:
        case MovementKind::Racer:
        case MovementKind::Mouse:
        case MovementKind::FirstPerson: return true;
        default: return false;
    }
}

namespace {

// Names compare without case (ASCII letters only, so accents and other
// scripts count as they are).
std::string firstFreeName(std::string_view name, const std::unordered_set<std::string>& taken) {
    // taken holds lower-cased names, and the caller's casing is kept: with "hero" and "hero 2"
    // taken, "Hero" becomes "Hero 3".
    if (!taken.contains(lowerCase(name))) return std::string(name);
    for (long n = 2;; ++n) {
        std::string candidate = std::string(name) + " " + std::to_string(n);
        if (!taken.contains(lowerCase(candidate))) return candidate;
    }
}

}  // namespace

std::string uniqueTypeName(const Project& project, std::string_view name,
                           std::optional<std::string_view> exceptId) {
    std::unordered_set<std::string> taken;
    for (const auto& [id, type] : project.objectTypes)
        if (!exceptId || type.id != *exceptId) taken.insert(lowerCase(type.name));
    return firstFreeName(name, taken);
}

std::string uniqueFrameName(const Project& project, std::string_view name) {
    std::unordered_set<std::string> taken;
    for (const Frame& frame : project.frames) taken.insert(lowerCase(frame.name));
    return firstFreeName(name, taken);
}

std::vector<std::string> imagesUsedBy(const ObjectType& type) {
    // One id per animation picture, in animation, direction and frame order, repeats included;
    // lives and button types add theirs only when set, and other kinds give an empty list.
    std::vector<std::string> ids;
    if (const auto* active = fieldsOf<ActiveType>(type)) {
        for (const auto& [name, animation] : active->animations)
            for (const auto& [key, direction] : animation.directions)
                for (const AnimationFrame& frame : direction.frames) ids.push_back(frame.imageId);
    } else if (const auto* backdrop = fieldsOf<BackdropType>(type)) {
        ids.push_back(backdrop->imageId);
    } else if (const auto* wall = fieldsOf<WallType>(type)) {
        ids.push_back(wall->imageId);
    } else if (const auto* lives = fieldsOf<LivesType>(type)) {
        if (lives->iconImageId) ids.push_back(*lives->iconImageId);
    } else if (const auto* button = fieldsOf<ButtonType>(type)) {
        if (button->imageId) ids.push_back(*button->imageId);
    }
    return ids;
}

const std::string* firstPictureId(const ActiveType& sprite) {
    // Each step returns nullptr as soon as the level it looks in is empty.
    if (sprite.animations.empty()) return nullptr;
    const Animation* animation = sprite.animations.find("stopped");
    if (!animation) animation = &sprite.animations.at(0).second;
    if (animation->directions.empty()) return nullptr;
    const AnimationDirection* direction = animation->directions.find("0");
    if (!direction) direction = &animation->directions.at(0).second;
    if (direction->frames.empty()) return nullptr;
    return &direction->frames.front().imageId;
}

}  // namespace marzipod
