#pragma once
// The small pictures the page asks for one at a time and replays at once: a
// card of a level of the open game, and a sample's thumbnail, each drawn into
// the one buffer here. The sample last drawn is kept built, with its
// pictures, for the page to fetch them by id before it draws it again.

#include <memory>
#include <string>
#include <string_view>

#include "editor/core/editor.hpp"
#include "editor_image_store.hpp"
#include "engine/command_buffer_canvas.hpp"

namespace marzipod {

struct SmallPictures {
    CommandBufferCanvas buffer{0, 0};
    std::string sampleId;
    std::unique_ptr<Project> sample;
    EditorImageStore sampleImages;
};

// Each leaves the buffer empty when there is nothing to draw (a level the
// game does not have, an unknown sample) or the drawing fails.
void drawSmallCard(SmallPictures& small, Editor& editor, std::string_view frameId);
void drawSmallThumbnail(SmallPictures& small, std::string_view sampleId);

// A picture of the sample last drawn, as its data address, or "".
std::string samplePictureData(const SmallPictures& small, std::string_view imageId);

}  // namespace marzipod
