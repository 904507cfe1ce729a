// The pictures of a direction: adding, copying, moving and deleting them,
// starting an empty direction, the animation's settings and the points.
#include <algorithm>
#include <cmath>

#include "editor/core/document/document_store.hpp"
#include "editor/core/edits/edit_operations.hpp"
#include "editor/core/editor.hpp"
#include "model/direction.hpp"
#include "editor/core/edits/picture_edits.hpp"
#include "picture_editor.hpp"
#include "picture_strip.hpp"

namespace marzipod {

namespace {

ActiveType& spriteIn(Project& project, const std::string& typeId) {
    ObjectType* type = project.objectTypes.find(typeId);
    ActiveType* sprite = type ? fieldsOf<ActiveType>(*type) : nullptr;
    if (!sprite) throw EditError("Only a sprite has pictures facing different ways.");
    return *sprite;
}

std::optional<PixelImage> pictureOf(Editor& editor, const std::string& imageId) {
    const ImageAsset* asset = editor.store.project.assets.images.find(imageId);
    if (!asset || !asset->png) return std::nullopt;
    return cachedPicture(pictureEditor(editor).cache, *asset->png);
}

int pictureCount(const ActiveType& sprite) {
    int count = 0;
    for (const auto& [name, animation] : sprite.animations)
        for (const auto& [key, facing] : animation.directions) count += static_cast<int>(facing.frames.size());
    return count;
}

}  // namespace

// Every new picture's asset is added and the strip is changed inside one applyEdit call, so the
// whole batch is a single undo step. The insert position is worked out before the edit, from the
// picture shown at that moment.
bool insertPictures(Editor& editor, const std::string& label, std::vector<NewPicture> pictures) {
    syncPictureEditor(editor);
    PictureEditorState& state = pictureEditor(editor);
    const ObjectType* type = editedType(editor);
    // Returns false without making an edit when nothing is being edited, when the type has no
    // ActiveType fields, or when the list is empty.
    if (!type || !fieldsOf<ActiveType>(*type) || pictures.empty()) return false;
    const std::string typeId = type->id;
    const bool hasPictures = shownFrame(editor) != nullptr;
    // With a shown picture, the new ones go right after it, so pictureIndex 2 gives position 3.
    // When the direction has no pictures, they go first, at 0.
    const int at = hasPictures ? state.pictureIndex + 1 : 0;
    applyEdit(editor.store, label, [&](Project& project) {
        std::vector<AnimationFrame> frames;
        for (NewPicture& picture : pictures) {
            // Each picture gets its own image asset through the editor's cache. The returned id is
            // what the new frame points at.
            const std::string id = addPictureAsset(project, state.cache, picture.name, picture.image);
            frames.push_back(AnimationFrame{id, picture.hotspot, picture.actionPoint});
        }
        std::vector<AnimationFrame>& strip = ensureDirection(spriteIn(project, typeId), state.animation, state.direction);
        // The position is capped at the strip's size, so a position past the end appends instead
        // of reaching outside the vector.
        strip.insert(strip.begin() + std::min<std::ptrdiff_t>(at, static_cast<std::ptrdiff_t>(strip.size())),
                     frames.begin(), frames.end());
    });
    // This shows the first of the inserted pictures. The sync that follows reloads the editor's
    // state from the changed project.
    state.pictureIndex = at;
    syncPictureEditor(editor);
    return true;
}

void addPicture(Editor& editor, bool copyPixels) {
    syncPictureEditor(editor);
    PictureEditorState& state = pictureEditor(editor);
    const ObjectType* type = editedType(editor);
    if (!type || !fieldsOf<ActiveType>(*type)) return;
    const AnimationFrame* current = shownFrame(editor);
    // Duplicating needs a shown picture whose pixels were read. Otherwise nothing happens.
    if (copyPixels && (!current || !state.readable)) return;
    // A blank picture takes the shown picture's size when it is readable, and is 32×32 otherwise.
    const int width = current && state.readable ? state.image.width : 32;
    const int height = current && state.readable ? state.image.height : 32;
    NewPicture picture{copyPixels ? state.image : blankImage(width, height), "", {}, {}};
    // This is the 1-based place the new picture will take. With pictureIndex 0 it lands at index 1
    // and is named with "2". With no shown picture it becomes the first, named with "1".
    const int place = current ? state.pictureIndex + 2 : 1;
    picture.name = type->name + " " + std::to_string(place);
    // The hot spot and action point are taken from the shown picture, so the new one lines up with
    // it when animated. Without one, they come from the defaults for a frame of this size.
    if (current) {
        picture.hotspot = current->hotspot;
        picture.actionPoint = current->actionPoint;
    } else {
        const AnimationFrame points = frameWithDefaultPoints("", width, height);
        picture.hotspot = points.hotspot;
        picture.actionPoint = points.actionPoint;
    }
    std::vector<NewPicture> pictures;
    pictures.push_back(std::move(picture));
    insertPictures(editor, copyPixels ? "Duplicate picture" : "Add picture", std::move(pictures));
}

void movePicture(Editor& editor, int by) {
    syncPictureEditor(editor);
    PictureEditorState& state = pictureEditor(editor);
    const std::vector<AnimationFrame>* frames = shownFrames(editor);
    if (!frames) return;
    const int from = state.pictureIndex, to = from + by;
    // A move that would leave the strip is ignored. The first picture cannot move earlier and the
    // last cannot move later.
    if (to < 0 || to >= static_cast<int>(frames->size())) return;
    const std::string typeId = *editor.view.pictureTypeId;
    applyEdit(editor.store, "Move picture", [&](Project& project) {
        std::vector<AnimationFrame>* strip = directionFrames(spriteIn(project, typeId), state.animation, state.direction);
        // The two pictures are swapped, not shifted. With `by` of 1 this is the usual one-step
        // move, but a larger `by` exchanges two pictures and leaves those between them in place.
        std::swap((*strip)[static_cast<std::size_t>(from)], (*strip)[static_cast<std::size_t>(to)]);
    });
    // The shown index follows the moved picture, so the same picture stays selected.
    state.pictureIndex = to;
    syncPictureEditor(editor);
}

void deletePicture(Editor& editor) {
    syncPictureEditor(editor);
    PictureEditorState& state = pictureEditor(editor);
    const ObjectType* type = editedType(editor);
    const ActiveType* sprite = type ? fieldsOf<ActiveType>(*type) : nullptr;
    if (!sprite || !shownFrame(editor)) return;
    // The count covers every animation and direction of the sprite. Deleting the last picture in
    // one direction is allowed as long as the sprite keeps a picture elsewhere.
    if (pictureCount(*sprite) <= 1) {
        showToast(editor.view, "An object needs at least one picture.");
        return;
    }
    const std::string typeId = type->id;
    const int index = state.pictureIndex;
    applyEdit(editor.store, "Delete picture", [&](Project& project) {
        ActiveType& edited = spriteIn(project, typeId);
        Animation& animation = *edited.animations.find(state.animation);
        const std::string key = std::to_string(state.direction);
        std::vector<AnimationFrame>& strip = animation.directions.find(key)->frames;
        // The image id is read before the erase, because the frame holding it is gone afterwards.
        const std::string imageId = strip[static_cast<std::size_t>(index)].imageId;
        strip.erase(strip.begin() + index);
        // An emptied direction is removed, and so is an animation left with no directions. The
        // compass and the ●/○ markers then show it as having no pictures.
        if (strip.empty()) animation.directions.erase(key);
        if (animation.directions.empty()) edited.animations.erase(state.animation);
        // The image asset may still be used by other frames, so removal goes through
        // dropPictureIfUnused rather than deleting the asset outright.
        dropPictureIfUnused(project, imageId);
    });
    // The picture before the deleted one is shown next. Deleting index 0 stays at 0.
    state.pictureIndex = std::max(0, index - 1);
    syncPictureEditor(editor);
}

// Gives the direction whose pictures, flipped, stand in for `direction`. The side directions
// reflect left to right as 16 minus the direction, wrapped into 0 to 31: 0 gives 16, 4 gives 12,
// and 20 gives -4, which wraps to 28. Directions 8 and 24 would map to themselves that way, so
// each takes the opposite one instead: 8 takes 24 and 24 takes 8.
int mirrorSource(int direction) {
    if (direction == 8 || direction == 24) return (direction + 16) % 32;
    return ((16 - direction) % 32 + 32) % 32;
}

void startEmptyDirection(Editor& editor, EmptyDirectionStart start) {
    syncPictureEditor(editor);
    PictureEditorState& state = pictureEditor(editor);
    const ObjectType* type = editedType(editor);
    const ActiveType* sprite = type ? fieldsOf<ActiveType>(*type) : nullptr;
    // This only acts when the shown direction has no pictures. A direction that already has
    // pictures is left alone.
    if (!sprite || shownFrame(editor)) return;
    const std::string word = directionName(state.direction);
    std::vector<NewPicture> pictures;
    const char* label = "New animation pictures";

    // Appends copies of the source frames to `pictures`, numbered from 1 in the names. Frames
    // whose image cannot be read are skipped and do not use up a number.
    auto copiesOf = [&](const std::vector<AnimationFrame>& source, bool mirror, bool upsideDown) {
        int n = 0;
        for (const AnimationFrame& frame : source) {
            std::optional<PixelImage> image = pictureOf(editor, frame.imageId);
            if (!image) continue;
            NewPicture picture{*image, type->name + " " + word + " " + std::to_string(++n), frame.hotspot,
                               frame.actionPoint};
            // The up and down case flips top to bottom and reflects the points' y. With height 32,
            // a hot spot at y 5 moves to y 26. A plain mirror flips left to right and reflects x
            // the same way.
            if (mirror && upsideDown) {
                picture.image = flipV(picture.image);
                picture.hotspot.y = image->height - 1 - frame.hotspot.y;
                picture.actionPoint.y = image->height - 1 - frame.actionPoint.y;
            } else if (mirror) {
                picture.image = flipH(picture.image);
                picture.hotspot.x = image->width - 1 - frame.hotspot.x;
                picture.actionPoint.x = image->width - 1 - frame.actionPoint.x;
            }
            pictures.push_back(std::move(picture));
        }
    };

    if (start == EmptyDirectionStart::Mirror) {
        const int source = mirrorSource(state.direction);
        if (const std::vector<AnimationFrame>* frames = directionFrames(*sprite, state.animation, source)) {
            // The upside-down flip is used only for 8 and 24, whose source from mirrorSource is
            // the opposite vertical direction.
            copiesOf(*frames, true, state.direction == 8 || state.direction == 24);
            label = "Mirror pictures";
        }
    } else if (start == EmptyDirectionStart::Copy) {
        std::string from = state.animation;
        // The copy source is the shown animation when it exists. Otherwise it is "stopped" when
        // that exists, or when the sprite has no animations at all, and failing both the first
        // animation listed.
        if (!sprite->animations.contains(from))
            from = sprite->animations.contains("stopped") || sprite->animations.empty() ? "stopped" : sprite->animations.at(0).first;
        if (const Animation* animation = sprite->animations.find(from)) {
            // The first direction in stored order, as the animation lists them.
            for (const auto& [key, facing] : animation->directions)
                if (!facing.frames.empty()) {
                    copiesOf(facing.frames, false, false);
                    break;
                }
            // The label is set even if no frame could be read. The fallback below then replaces
            // it.
            label = "Copy pictures";
        }
    }
    // This also covers Draw, and any Mirror or Copy that found no readable source pictures.
    if (pictures.empty()) {
        // Nothing to copy or mirror: one blank picture the size of the sprite's usual pictures.
        int width = 32, height = 32;
        // The blank picture's size comes from the first picture of "stopped", or of the first
        // animation, when that image asset exists. Otherwise it stays 32×32.
        std::string from = sprite->animations.contains("stopped") || sprite->animations.empty() ? "stopped"
                                                                                               : sprite->animations.at(0).first;
        if (const Animation* animation = sprite->animations.find(from))
            for (const auto& [key, facing] : animation->directions)
                if (!facing.frames.empty()) {
                    if (const ImageAsset* asset = editor.store.project.assets.images.find(facing.frames[0].imageId)) {
                        width = static_cast<int>(asset->width);
                        height = static_cast<int>(asset->height);
                    }
                    break;
                }
        const AnimationFrame points = frameWithDefaultPoints("", width, height);
        pictures.push_back(NewPicture{blankImage(width, height), type->name + " " + state.animation, points.hotspot,
                                      points.actionPoint});
        label = "New animation pictures";
    }
    insertPictures(editor, label, std::move(pictures));
    state.pictureIndex = 0;
    syncPictureEditor(editor);
}

// The centre is the floor of half the width and half the height. "At the feet" puts the hot spot
// on the bottom row instead. A 15×20 picture gives (7, 10) for the centre and (7, 19) at the feet.
void setHotspotToCentre(Editor& editor, bool atFeet) {
    syncPictureEditor(editor);
    PictureEditorState& state = pictureEditor(editor);
    if (!shownFrame(editor)) return;
    const std::string typeId = *editor.view.pictureTypeId;
    applyEdit(editor.store, atFeet ? "Hot spot at feet" : "Centre hot spot", [&](Project& project) {
        std::vector<AnimationFrame>* frames = directionFrames(spriteIn(project, typeId), state.animation, state.direction);
        for (std::size_t i = 0; i < frames->size(); ++i) {
            // Only the shown picture changes unless changeEveryPicture is on. Frames whose image
            // asset is missing are skipped.
            if (!state.changeEveryPicture && static_cast<int>(i) != state.pictureIndex) continue;
            const ImageAsset* asset = project.assets.images.find((*frames)[i].imageId);
            if (!asset) continue;
            (*frames)[i].hotspot = Point{std::floor(asset->width / 2.0), atFeet ? asset->height - 1.0 : std::floor(asset->height / 2.0)};
        }
    });
}

void setAnimationSpeed(Editor& editor, double fps) {
    PictureEditorState& state = pictureEditor(editor);
    const ObjectType* type = editedType(editor);
    // A NaN or infinite speed is ignored before any edit is made.
    if (!type || !std::isfinite(fps)) return;
    const std::string typeId = type->id;
    applyEdit(
        editor.store, "Animation speed",
        [&](Project& project) {
            Animation* animation = spriteIn(project, typeId).animations.find(state.animation);
            if (!animation) throw EditError("That animation has no pictures yet.");
            // The speed is rounded, then kept between 1 and 30. So 0.4 becomes 1, 12.5 becomes 13,
            // and 45 becomes 30.
            animation->fps = std::clamp(std::round(fps), 1.0, 30.0);
        },
        "fps:" + typeId + ":" + state.animation);
}

void setAnimationFlag(Editor& editor, const std::string& flag, bool on) {
    PictureEditorState& state = pictureEditor(editor);
    const ObjectType* type = editedType(editor);
    if (!type) return;
    // Only "loop" and "followSpeed" are accepted. Any other name throws before an edit starts.
    if (flag != "loop" && flag != "followSpeed") throw EditError("An animation has no setting " + flag + ".");
    const std::string typeId = type->id;
    applyEdit(editor.store, flag == "loop" ? "Animation loop" : "Animation follows speed", [&](Project& project) {
        Animation* animation = spriteIn(project, typeId).animations.find(state.animation);
        if (!animation) throw EditError("That animation has no pictures yet.");
        // followSpeed is stored as true or left unset, never as false. The view reads an unset
        // value as off.
        if (flag == "loop") animation->loop = on;
        else animation->followSpeed = on ? std::optional<bool>(true) : std::nullopt;
    });
}

// Trims spaces, tabs and newlines from the typed name, so "  run \n" becomes "run". A name that is
// all blank does nothing. No animation is added to the project here: the name is only selected,
// facing 0 at the first picture. It exists once pictures are added to it.
void addAnimationName(Editor& editor) {
    PictureEditorState& state = pictureEditor(editor);
    std::string name = state.newAnimationName;
    const auto first = name.find_first_not_of(" \t\n");
    if (first == std::string::npos) return;
    name = name.substr(first, name.find_last_not_of(" \t\n") - first + 1);
    state.newAnimationName.clear();
    state.animation = name;
    state.direction = 0;
    state.pictureIndex = 0;
    syncPictureEditor(editor);
}

}  // namespace marzipod
