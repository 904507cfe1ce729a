#pragma once
// The layers panel of the sidebar: the current level's layers, front first,
// with their objects, and the edits its buttons, renaming and drops make.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/core/editor.hpp"
#include "editor/core/shell/object_icon.hpp"

namespace marzipod {

// Rows
struct LayerObjectRow {
    std::string instanceId;
    std::string name;  // its object's name
    ObjectIcon icon;
    bool selected;
};
struct LayerRow {
    std::string layerId;
    std::string name;
    bool visible, locked;
    bool highlighted;     // new objects go on it
    bool expanded;        // its objects are listed
    std::int64_t count;   // objects on it
    bool offersMoveHere;  // objects are selected, so ⤵ shows
    bool offersDelete;    // the level has more than one layer, so ✕ shows
    std::vector<LayerObjectRow> objects;  // front first, when expanded
};
std::vector<LayerRow> layerRows(const Editor& editor);

// The layer new objects go on: the active layer when the level has it, else
// the front-most visible one, else the front-most one ("layer-1" for a level
// without a layer list of its own).
std::string highlightedLayerId(const ViewState& view, const Frame& frame);

// Edits, each one undo step
// "+ Layer": "Add layer", named "Layer {n}", in front; it becomes the highlighted layer.
std::string addLayerInFront(Editor& editor);
// "Hide layer" / "Show layer"; hiding also drops its objects from the selection.
void showLayer(Editor& editor, const std::string& layerId, bool visible);
// "Lock layer" / "Unlock layer".
void lockLayer(Editor& editor, const std::string& layerId, bool locked);
// "Rename layer" with the trimmed text; an empty or unchanged name changes nothing.
void renameLayer(Editor& editor, const std::string& layerId, const std::string& name);
// "Move to {layer name}"; onto a hidden layer, a toast says they won't show.
void moveObjectsToLayer(Editor& editor, const std::vector<std::string>& ids, const std::string& layerId);
// What to ask before deleting a layer that holds objects; none when nothing needs asking.
std::optional<std::string> deleteLayerQuestion(const Editor& editor, const std::string& layerId);
// "Delete layer": its objects go to the layer behind it (from the back-most,
// to the one in front). False, and nothing changes, for the only layer.
bool removeLayer(Editor& editor, const std::string& layerId);
// A layer dropped on another's row takes that row's place: "Reorder layers".
void dropLayer(Editor& editor, const std::string& layerId, const std::string& targetLayerId);

// The panel's own state
void highlightLayer(Editor& editor, const std::string& layerId);
void expandLayer(Editor& editor, const std::string& layerId, bool expanded);
// A click on an object of a layer's list: the Level tab shows with just it selected.
void selectLayerObject(Editor& editor, const std::string& instanceId);
// What dragging an object off a layer's list carries: the whole selection
// when the object is selected, else the object alone.
std::vector<std::string> draggedObjects(const Editor& editor, const std::string& instanceId);

// Fixed texts
inline constexpr std::string_view layersHeading = "Layers";
inline constexpr std::string_view addLayerLabel = "+ Layer";
inline constexpr std::string_view addLayerTooltip = "Add a layer in front";
inline constexpr std::string_view layersHint =
    "New objects go on the highlighted layer. Hidden layers are left out of the game too.";
inline constexpr std::string_view expandTooltip = "Show its objects";
inline constexpr std::string_view collapseTooltip = "Hide its objects";
inline constexpr std::string_view hideTooltip = "Hide this layer (in the editor and the game)";
inline constexpr std::string_view showTooltip = "Show this layer";
inline constexpr std::string_view lockTooltip = "Lock: stop its objects being clicked or moved";
inline constexpr std::string_view unlockTooltip = "Unlock: let its objects be clicked";
inline constexpr std::string_view renameTooltip = "Double-click to rename";
inline constexpr std::string_view layerNameLabel = "Layer name";
inline constexpr std::string_view moveHereTooltip = "Move the selected objects onto this layer";
inline constexpr std::string_view deleteLayerTooltip = "Delete this layer";
inline constexpr std::string_view layerObjectTooltip = "Click to select, drag onto another layer to move it";
inline constexpr std::string_view emptyLayerText = "Empty. Drag objects here.";

// Texts with a name in them
std::string hideLabel(const std::string& layerName);      // "Hide {name}"
std::string showLabel(const std::string& layerName);      // "Show {name}"
std::string lockLabel(const std::string& layerName);      // "Lock {name}"
std::string unlockLabel(const std::string& layerName);    // "Unlock {name}"
std::string moveHereLabel(const std::string& layerName);  // "Move selected to {name}"
std::string deleteLabel(const std::string& layerName);    // "Delete {name}"

}  // namespace marzipod
