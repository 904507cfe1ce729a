#pragma once
// The editor the editor page holds for its whole life (web/editor_module.cpp),
// for the module's other entry points.

#include "editor/core/editor.hpp"

namespace marzipod::web {

Editor& pageEditor();

}  // namespace marzipod::web
