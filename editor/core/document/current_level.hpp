#pragma once
// The level the views work on: the selected one if it still exists, else the first.

#include "editor/core/editor.hpp"

namespace marzipod {

inline const Frame& currentLevel(const Editor& editor) {
    return editor.store.project.frames.at(currentFrameIndex(editor.view, editor.store.project));
}

}  // namespace marzipod
