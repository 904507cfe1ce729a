#pragma once
// The editor the editor page holds for its whole life (web/editor_module.cpp),
// for the module's other entry points.

#include "editor/core/editor.hpp"
#include "editor/core/level/small_pictures.hpp"

namespace marzipod::web {

Editor& pageEditor();
SmallPictures& pageSmallPictures();  // the Game tab's cards and the samples' thumbnails

}  // namespace marzipod::web
