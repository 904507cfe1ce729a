// "✨ Make:": pictures generated from the ones facing this way.
#include <algorithm>
#include <set>

#include "editor/core/document/document_store.hpp"
#include "editor/core/edits/edit_operations.hpp"
#include "editor/core/editor.hpp"
#include "model/direction.hpp"
#include "editor/core/edits/picture_edits.hpp"
#include "picture_editor.hpp"
#include "picture_strip.hpp"

namespace marzipod {

namespace {

// Gives none when the asset is missing, has no PNG, or cannot be decoded; decoding goes through
// the editor's cache.
std::optional<PixelImage> decoded(Editor& editor, const std::string& imageId) {
    const ImageAsset* asset = editor.store.project.assets.images.find(imageId);
    if (!asset || !asset->png) return std::nullopt;
    return cachedPicture(pictureEditor(editor).cache, *asset->png);
}

// Each new picture is named from the object, the word and a count from 1, for example "Ball spin
// 3". Each one copies the shown frame's hot spot and action point. Nothing happens without an
// object and a shown frame, and the message appears only when the insert succeeds.
void addAfterCurrent(Editor& editor, const char* label, const char* word, std::vector<PixelImage> images,
                     const std::string& message) {
    const ObjectType* type = editedType(editor);
    const AnimationFrame* current = shownFrame(editor);
    if (!type || !current) return;
    std::vector<NewPicture> pictures;
    int n = 0;
    for (PixelImage& image : images)
        pictures.push_back(NewPicture{std::move(image), type->name + " " + word + " " + std::to_string(++n),
                                      current->hotspot, current->actionPoint});
    if (insertPictures(editor, label, std::move(pictures))) showToast(editor.view, message);
}

}  // namespace

void makeDirections(Editor& editor, int count) {
    syncPictureEditor(editor);
    PictureEditorState& state = pictureEditor(editor);
    const ObjectType* type = editedType(editor);
    const ActiveType* sprite = type ? fieldsOf<ActiveType>(*type) : nullptr;
    const std::vector<AnimationFrame>* source = shownFrames(editor);
    // Only 8 or 32 directions are accepted, and the shown direction must have pictures to copy.
    if (!sprite || !source || (count != 8 && count != 32)) return;
    std::vector<int> targets;
    // The step is 32 / count, so 8 directions visit 0, 4, 8 … 28, and 32 visits every direction.
    for (int direction = 0; direction < 32; direction += 32 / count)
        if (direction != state.direction && !directionFrames(*sprite, state.animation, direction)) targets.push_back(direction);
    if (targets.empty()) {
        showToast(editor.view, "Every direction already has pictures.");
        return;
    }
    std::vector<std::pair<AnimationFrame, PixelImage>> originals;
    for (const AnimationFrame& frame : *source)
        if (std::optional<PixelImage> image = decoded(editor, frame.imageId)) originals.emplace_back(frame, std::move(*image));
    const std::string typeId = type->id, name = type->name;
    applyEdit(editor.store, "Turn into " + std::to_string(count) + " directions", [&](Project& project) {
        ActiveType* edited = fieldsOf<ActiveType>(*project.objectTypes.find(typeId));
        for (int target : targets) {
            std::vector<AnimationFrame> frames;
            int n = 0;
            for (const auto& [frame, image] : originals) {
                // One direction step is 11.25°, because 32 steps make 360°. Going from direction 0
                // to 8 turns the picture 90°.
                Rotated turned = rotate(image, (target - state.direction) * 11.25);
                const std::string id = addPictureAsset(project, state.cache,
                                                       name + " " + directionName(target) + " " + std::to_string(++n),
                                                       turned.image);
                // The hot spot and action point are carried through the same rotation as the
                // pixels.
                frames.push_back(AnimationFrame{id, turned.map(frame.hotspot), turned.map(frame.actionPoint)});
            }
            // The target direction's strip is replaced by the turned copies.
            ensureDirection(*edited, state.animation, target) = std::move(frames);
        }
    });
    // The count is the number of directions filled, not the number of pictures.
    showToast(editor.view, "Made pictures for " + std::to_string(targets.size()) + " more directions.");
}

void flipAllPictures(Editor& editor) {
    syncPictureEditor(editor);
    PictureEditorState& state = pictureEditor(editor);
    const std::vector<AnimationFrame>* source = shownFrames(editor);
    if (!source) return;
    std::vector<std::pair<std::string, PixelImage>> flipped;
    std::set<std::string> seen;
    for (const AnimationFrame& frame : *source)
        if (seen.insert(frame.imageId).second)
            if (std::optional<PixelImage> image = decoded(editor, frame.imageId)) flipped.emplace_back(frame.imageId, flipH(*image));
    const std::string typeId = *editor.view.pictureTypeId;
    applyEdit(editor.store, "Flip all pictures", [&](Project& project) {
        for (const auto& [id, image] : flipped) storePicture(project, id, encodePicture(state.cache, image), image);
        ActiveType* edited = fieldsOf<ActiveType>(*project.objectTypes.find(typeId));
        for (AnimationFrame& frame : *directionFrames(*edited, state.animation, state.direction)) {
            const ImageAsset* asset = project.assets.images.find(frame.imageId);
            if (!asset) continue;
            // Points are mirrored across the picture's width: in a 16-wide picture, x 3 becomes
            // 12.
            frame.hotspot.x = asset->width - 1 - frame.hotspot.x;
            frame.actionPoint.x = asset->width - 1 - frame.actionPoint.x;
        }
    });
    // Syncing again shows the flipped picture, because its stored PNG changed.
    syncPictureEditor(editor);
}

void makeSpin(Editor& editor) {
    syncPictureEditor(editor);
    PictureEditorState& state = pictureEditor(editor);
    if (!state.readable || !shownFrame(editor)) return;
    std::vector<PixelImage> images;
    // There are seven turns, 45° to 315°. Each one is cropped or padded about the centre back to
    // the original size, so with the original they make a full turn of equal-sized pictures.
    for (int step = 1; step <= 7; ++step)
        images.push_back(resize(rotate(state.image, step * 45.0).image, state.image.width, state.image.height, Anchor::Centre).image);
    addAfterCurrent(editor, "Make spinning pictures", "spin", std::move(images), "Added 7 pictures.");
}

void makeShrink(Editor& editor) {
    syncPictureEditor(editor);
    PictureEditorState& state = pictureEditor(editor);
    if (!state.readable || !shownFrame(editor)) return;
    std::vector<PixelImage> images;
    // The scales are five sixths down to one sixth, and each is padded about the centre back to
    // the original size.
    for (int sixths = 5; sixths >= 1; --sixths)
        images.push_back(resize(scaled(state.image, sixths / 6.0), state.image.width, state.image.height, Anchor::Centre).image);
    addAfterCurrent(editor, "Make shrinking pictures", "shrink", std::move(images), "Added 5 pictures.");
}

void makeMorph(Editor& editor) {
    syncPictureEditor(editor);
    PictureEditorState& state = pictureEditor(editor);
    const std::vector<AnimationFrame>* frames = shownFrames(editor);
    if (!state.readable || !frames) return;
    const std::size_t next = static_cast<std::size_t>(state.pictureIndex) + 1;
    // The blend goes from the working grid towards the next picture in the strip. The last picture
    // has nothing after it, so it gets only the message.
    std::optional<PixelImage> other = next < frames->size() ? decoded(editor, (*frames)[next].imageId) : std::nullopt;
    if (!other) {
        showToast(editor.view, "Morphing needs a picture after this one.");
        return;
    }
    std::vector<PixelImage> images;
    // There are four in-between steps, at 20%, 40%, 60% and 80% of the way to the next picture.
    for (double t : {0.2, 0.4, 0.6, 0.8}) images.push_back(morph(state.image, *other, t));
    addAfterCurrent(editor, "Morph pictures", "morph", std::move(images), "Added 4 in-between pictures.");
}

}  // namespace marzipod
