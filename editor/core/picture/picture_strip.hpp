#pragma once
// Adding generated or imported pictures to the shown direction.

#include <string>
#include <vector>

#include "model/object_type.hpp"
#include "pixel_image.hpp"

namespace marzipod {

struct Editor;

struct NewPicture {
    PixelImage image;
    std::string name;
    Point hotspot, actionPoint;
};
// Adds the pictures after the shown one (first when the direction has none)
// as one undo step and shows the first of them; false when there is no sprite.
bool insertPictures(Editor& editor, const std::string& label, std::vector<NewPicture> pictures);

}  // namespace marzipod
