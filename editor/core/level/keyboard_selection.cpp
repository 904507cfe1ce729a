/*
 * Lets the keyboard step the selection through the highlighted layer's objects and describes the
 * selection in words for a screen reader. Both functions use steppable, which lists that layer's
 * instances in reverse of the frame's order and returns none when the layer is hidden or locked.
 * Stepping starts at one end when the selection is not a single object on that layer, then moves
 * one place per call and stops at either end without wrapping. selectionSpoken reads the same list
 * to say the object's position on the layer.
 */
#include "keyboard_selection.hpp"

#include <algorithm>

#include "layers_panel.hpp"
#include "editor/core/document/current_level.hpp"
#include "model/js_number.hpp"
#include "model/model_queries.hpp"

namespace marzipod {

namespace {

// The instances of the highlighted layer, front first; none when that layer
// cannot be clicked (hidden or locked), since the keyboard follows the mouse.
std::vector<const Instance*> steppable(const Editor& editor, std::string& layerName) {
    const Frame& frame = currentLevel(editor);
    const std::string layerId = highlightedLayerId(editor.view, frame);
    const std::vector<Layer> layers = layersOf(frame);
    const std::size_t index = layerIndexOf(frame, layerId);
    std::vector<const Instance*> instances;
    // An unknown layer index gives the same empty list as a hidden or locked layer.
    if (index >= layers.size() || !layers[index].visible || layers[index].locked) return instances;
    // Filled only when the list can be non-empty; callers use it just to name the layer.
    layerName = layers[index].name;
    for (auto it = frame.instances.rbegin(); it != frame.instances.rend(); ++it)
        if (layerIndexOf(frame, it->layer) == index) instances.push_back(&*it);
    return instances;
}

}  // namespace

std::optional<std::string> stepSelectionOnLayer(Editor& editor, bool backwards) {
    std::string layerName;
    const std::vector<const Instance*> instances = steppable(editor, layerName);
    if (instances.empty()) return std::nullopt;
    const std::vector<std::string>& selected = editor.view.selectedInstanceIds;
    auto at = std::find_if(instances.begin(), instances.end(), [&](const Instance* instance) {
        // A multi-selection never matches, so stepping from it starts again at an end.
        return selected.size() == 1 && selected.front() == instance->id;
    });
    std::ptrdiff_t next;
    // Forward starts at the list's first entry, backwards at its last.
    if (at == instances.end()) next = backwards ? static_cast<std::ptrdiff_t>(instances.size()) - 1 : 0;
    else next = (at - instances.begin()) + (backwards ? -1 : 1);
    // Past either end the selection is left unchanged and nothing is returned.
    if (next < 0 || next >= static_cast<std::ptrdiff_t>(instances.size())) return std::nullopt;
    editor.view.selectedInstanceIds = {instances[static_cast<std::size_t>(next)]->id};
    return editor.view.selectedInstanceIds.front();
}

std::string selectionSpoken(const Editor& editor) {
    const std::vector<std::string>& selected = editor.view.selectedInstanceIds;
    if (selected.empty()) return "Nothing selected";
    const Frame& frame = currentLevel(editor);
    if (selected.size() > 1) return std::to_string(selected.size()) + " objects selected";
    auto instance = std::find_if(frame.instances.begin(), frame.instances.end(),
                                 [&](const Instance& i) { return i.id == selected.front(); });
    if (instance == frame.instances.end()) return "Nothing selected";
    const ObjectType* type = editor.store.project.objectTypes.find(instance->typeId);
    // A missing object type falls back to the raw type id.
    std::string spoken = type ? type->name : instance->typeId;
    std::string layerName;
    const std::vector<const Instance*> instances = steppable(editor, layerName);
    auto at = std::find(instances.begin(), instances.end(), &*instance);
    // The "n of m on layer" part appears only when the object is on the highlighted layer and that
    // layer is steppable; e.g. "Ball, 2 of 5 on Main, at 10, 20" for a layer named Main.
    if (at != instances.end()) {
        spoken += ", " + std::to_string(at - instances.begin() + 1) + " of " + std::to_string(instances.size()) +
                  " on " + layerName;
    }
    return spoken + ", at " + jsNumber(instance->x) + ", " + jsNumber(instance->y);
}

}  // namespace marzipod
