/*
 * Draws one small picture at a time into the shared buffer. The buffer is cleared first, so an
 * empty or failed draw leaves it empty. A sample game is built once and kept with its images until
 * a different sample id is asked for.
 */
#include "small_pictures.hpp"

#include <exception>

#include "editor/core/samples/sample_games.hpp"
#include "level_picture.hpp"

namespace marzipod {

void drawSmallCard(SmallPictures& small, Editor& editor, std::string_view frameId) {
    small.buffer.clear();
    try {
        drawCardPicture(small.buffer, editor.store.project, editor.levelView.scene.images, frameId);
    } catch (const std::exception&) {
        small.buffer.clear();
    }
}

void drawSmallThumbnail(SmallPictures& small, std::string_view sampleId) {
    small.buffer.clear();
    try {
        // Rebuilt only for a new id or when nothing is built. An unknown id returns with the
        // buffer empty and the previous sample kept.
        if (small.sampleId != sampleId || !small.sample) {
            const SampleGame* sample = sampleById(sampleId);
            if (!sample) return;
            small.sample = std::make_unique<Project>(sample->build());
            small.sampleId = sampleId;
            small.sampleImages.update(*small.sample);
        }
        drawThumbnail(small.buffer, *small.sample, small.sampleImages);
    } catch (const std::exception&) {
        small.buffer.clear();
    }
}

std::string samplePictureData(const SmallPictures& small, std::string_view imageId) {
    const ImageAsset* image = small.sample ? small.sample->assets.images.find(imageId) : nullptr;
    // Only an image of the kept sample that has data gives a result; anything else gives an empty
    // string.
    return image && image->png ? *image->png : std::string();
}

}  // namespace marzipod
