#pragma once
// Closing the open dialog, however it is closed (its close button, Escape, a
// choice made in it): what the dialog held goes with it.

#include "editor/core/editor.hpp"

namespace marzipod {

// The library's borrowed game is let go; a failure dialog brings back the
// welcome dialog it covered.
void closeDialog(Editor& editor);

}  // namespace marzipod
