#pragma once
// The Level tab, its layers panel and the grid dialog as the page reads them.

#include <string>

#include "editor/core/editor.hpp"
#include "grid_dialog.hpp"

namespace marzipod {

// After an event: {"redraw", "changed", "cursor", "readout": "{x}, {y}" or
// null, "dragging", "animates", "flat": false for a 3D level,
//  "toolbar": {"addObject", "caption", "snap", "animate": {label, tooltip},
//    "zoomOut": {label, tooltip}, "zoom",
//    "zoomIn": {label, tooltip}, "fit": {label, tooltip}},
//  "makeGrid": {label, instanceId} while one object is selected, else null}
std::string levelViewJson(const Editor& editor, const LevelAnswer& answer);

// {"heading", "add": {label, tooltip}, "hint", "nameLabel", "emptyText",
//  "objectTooltip", "rows": [{layerId, name, visible, locked, highlighted,
//   expanded, count, expander: {text, tooltip}, eye: {text, tooltip, label},
//   lock: {text, tooltip, label}, nameTooltip, moveHere: {tooltip, label} or
//   null, remove: {tooltip, label} or null,
//   objects: [{instanceId, name, selected, icon: {look, value}}]}]}
std::string layersPanelJson(const Editor& editor);

// {"hint", "fields": [{name, label, value, least, most}], "summary", "cancel", "ok"}
std::string gridDialogJson(Editor& editor, const std::string& instanceId, const GridChoice& choice);

}  // namespace marzipod
