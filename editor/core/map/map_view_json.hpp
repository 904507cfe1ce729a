#pragma once
// The map editor of a 3D level as the page reads it.

#include <string>

#include "editor/core/editor.hpp"

namespace marzipod {

// After an event: {"redraw", "changed", "cursor", "dragging", "handled" (keys only),
//  "toolbar": {"toolsLabel", "tools": [{tool, icon, label, tooltip, selected}],
//    "filled": {label, checked} while the box tool is chosen, else null,
//    "caption", "zoomOut": {label, tooltip}, "zoom", "zoomIn": {label, tooltip},
//    "fit": {label, tooltip}},
//  "palette": {"blocksHeading", "blocks": [{typeId, text, name, label, icon, highlighted}],
//    "addBlock", "settings": null without blocks, else {typeId, nameLabel, name,
//      door: {label, tooltip, checked}, locked: {label, tooltip, checked} for a door else null,
//      hint: for a door, else null},
//    "objectsHeading", "objects": [{typeId, name, tooltip, icon, highlighted}],
//    "addObject", "hint"}}
std::string mapViewJson(const Editor& editor, const LevelAnswer& answer, bool handled = false);

}  // namespace marzipod
