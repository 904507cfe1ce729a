#pragma once
// Everything the editor's frame shows, as one JSON record for the page:
// the toolbar, the mode switch, the main tabs, the sidebar's lists and the
// open dialog's frame. The page draws it as it is and asks again after every
// change.

#include <string>

#include "editor/core/editor.hpp"

namespace marzipod {

// {"toolbar": {"brandTooltip", "skipToLevel", "buttons": [{id, icon, label, tooltip, group,
//    wordsHideWhenNarrow, enabled}], "documentName"},
//  "modes": {"label", "choices": [{id, label, hint, chosen}]},
//  "tabs": [{id, label, tooltip, active}],
//  "sidebar": {"levelsHeading", "levels": [{frameId, number, name, is3d, current}],
//    "newLevel", "new3dLevel": {label, tooltip} or null, "objectsHeading",
//    "objectTooltip", "objects": [{typeId, name, count, highlighted, icon: {look, value}}],
//    "noObjects"},
//  "dialog": {kind, title, wide} or null, "playing"}
std::string shellViewJson(const Editor& editor);

}  // namespace marzipod
