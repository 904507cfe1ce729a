/*
 * Builds the layers panel's rows from the current level and turns the panel's actions into edits.
 * Rows are rebuilt from currentLevel on every call. layersOf lists layers in the opposite order to
 * the panel, so rows come from walking it backwards. Each edit captures the level's id first and
 * then patches that frame by id inside applyEdit, which gives it one undo step under its label.
 * The highlight, the expanded rows and the selection are changed directly on the editor, so
 * changing them adds no undo step.
 */
#include "layers_panel.hpp"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <unordered_set>

#include "editor/core/document/current_level.hpp"
#include "editor/core/edits/edit_operations.hpp"
#include "model/model_queries.hpp"
#include "model/typed_text.hpp"

namespace marzipod {

namespace {

std::string levelId(const Editor& editor) { return currentLevel(editor).id; }

bool contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The layer is returned by value, so callers such as moveObjectsToLayer can still read its name
// and visibility after applyEdit has changed the project.
std::optional<Layer> layerOf(const Frame& frame, const std::string& layerId) {
    for (const Layer& layer : layersOf(frame))
        if (layer.id == layerId) return layer;
    return std::nullopt;
}

// Counts by position as layerIndexOf resolves each instance's layer, so the count matches the
// objects layerRows lists under that same index.
std::int64_t objectsOn(const Frame& frame, std::size_t layerIndex) {
    return std::count_if(frame.instances.begin(), frame.instances.end(),
                         [&](const Instance& instance) { return layerIndexOf(frame, instance.layer) == layerIndex; });
}

}  // namespace

std::string highlightedLayerId(const ViewState& view, const Frame& frame) {
    if (auto layer = currentLayerFor(view, frame)) return *layer;
    return layersOf(frame).front().id;
}

std::vector<LayerRow> layerRows(const Editor& editor) {
    const Project& project = editor.store.project;
    const Frame& frame = currentLevel(editor);
    const std::vector<Layer> layers = layersOf(frame);
    const std::string highlighted = highlightedLayerId(editor.view, frame);
    const std::vector<std::string>& selected = editor.view.selectedInstanceIds;
    std::vector<LayerRow> rows;
    // Counts down without unsigned wrap-around. With 3 layers, index takes 2, 1, 0, and the test
    // then sees 0 and stops.
    for (std::size_t index = layers.size(); index-- > 0;) {
        const Layer& layer = layers[index];
        // The initialisers follow LayerRow's field order. The move-here button needs any selection
        // at all, and delete needs a second layer.
        LayerRow row{layer.id,
                     layer.name,
                     layer.visible,
                     layer.locked,
                     layer.id == highlighted,
                     contains(editor.expandedLayerIds, layer.id),
                     objectsOn(frame, index),
                     !selected.empty(),
                     layers.size() > 1,
                     {}};
        if (row.expanded) {
            // The views point into selectedInstanceIds, which this loop leaves unchanged.
            const std::unordered_set<std::string_view> chosen(selected.begin(), selected.end());
            // The instances are walked from last to first so that the objects are listed in the
            // same front-first order as the rows.
            for (auto it = frame.instances.rbegin(); it != frame.instances.rend(); ++it) {
                if (layerIndexOf(frame, it->layer) != index) continue;
                // An instance whose type is not found is shown by its typeId, with a default icon.
                const ObjectType* type = project.objectTypes.find(it->typeId);
                row.objects.push_back({it->id, type ? type->name : it->typeId,
                                       type ? objectIcon(project, *type) : ObjectIcon{}, chosen.contains(it->id)});
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string addLayerInFront(Editor& editor) {
    const std::string frameId = levelId(editor);
    std::string id = applyEdit(editor.store, "Add layer", [&](Project& p) { return addLayer(p, frameId); });
    // Making the new layer active is what makes highlightedLayerId, and so the next placed object,
    // pick it.
    editor.view.activeLayerId = id;
    return id;
}

void showLayer(Editor& editor, const std::string& layerId, bool visible) {
    const std::string frameId = levelId(editor);
    LayerPatch patch;
    patch.visible = visible;
    applyEdit(editor.store, visible ? "Show layer" : "Hide layer",
              [&](Project& p) { patchLayer(p, frameId, layerId, patch); });
    // Showing a layer again does not bring back the selection that hiding it removed.
    if (visible) return;
    // What cannot be seen should not be moved or deleted by accident.
    const Frame& frame = currentLevel(editor);
    // The frame is read after the edit. Instances are matched by their layer id, so selected ids
    // that no instance has are kept.
    std::erase_if(editor.view.selectedInstanceIds, [&](const std::string& id) {
        return std::any_of(frame.instances.begin(), frame.instances.end(),
                           [&](const Instance& instance) { return instance.id == id && instance.layer == layerId; });
    });
}

// Unlike hiding, locking leaves the selection as it is.
void lockLayer(Editor& editor, const std::string& layerId, bool locked) {
    const std::string frameId = levelId(editor);
    LayerPatch patch;
    patch.locked = locked;
    applyEdit(editor.store, locked ? "Lock layer" : "Unlock layer",
              [&](Project& p) { patchLayer(p, frameId, layerId, patch); });
}

void renameLayer(Editor& editor, const std::string& layerId, const std::string& name) {
    const std::optional<Layer> layer = layerOf(currentLevel(editor), layerId);
    const std::string wanted = trimmed(name);
    // These checks come before applyEdit, so a blank name, an unchanged name or an unknown layer
    // adds no undo step. For example, "  Sky " on a layer already named "Sky" changes nothing.
    if (!layer || wanted.empty() || wanted == layer->name) return;
    const std::string frameId = levelId(editor);
    LayerPatch patch;
    patch.name = wanted;
    applyEdit(editor.store, "Rename layer", [&](Project& p) { patchLayer(p, frameId, layerId, patch); });
}

void moveObjectsToLayer(Editor& editor, const std::vector<std::string>& ids, const std::string& layerId) {
    const std::optional<Layer> layer = layerOf(currentLevel(editor), layerId);
    if (!layer || ids.empty()) return;
    const std::string frameId = levelId(editor);
    // The undo label carries the layer's name, for example "Move to Sky".
    applyEdit(editor.store, "Move to " + layer->name, [&](Project& p) { moveToLayer(p, frameId, ids, layerId); });
    if (!layer->visible)
        showToast(editor.view,
                  "\u201c" + layer->name + "\u201d is hidden, so you won't see them until you turn it on.");
}

std::optional<std::string> deleteLayerQuestion(const Editor& editor, const std::string& layerId) {
    const Frame& frame = currentLevel(editor);
    const std::vector<Layer> layers = layersOf(frame);
    // Returns nothing for the only layer, for an unknown id or for an empty layer. With 1 object
    // the text says "object", and with 3 it says "objects".
    if (layers.size() <= 1) return std::nullopt;
    for (std::size_t index = 0; index < layers.size(); ++index) {
        if (layers[index].id != layerId) continue;
        const std::int64_t count = objectsOn(frame, index);
        if (count == 0) return std::nullopt;
        return "Delete the layer \u201c" + layers[index].name + "\u201d? Its " + std::to_string(count) + " object" +
               (count > 1 ? "s" : "") + " will move to the layer behind it.";
    }
    return std::nullopt;
}

bool removeLayer(Editor& editor, const std::string& layerId) {
    const Frame& frame = currentLevel(editor);
    // Checked before the edit so that a refused delete leaves no undo step. Otherwise the result
    // is whatever deleteLayer returns through applyEdit.
    if (layersOf(frame).size() <= 1 || !layerOf(frame, layerId)) return false;
    const std::string frameId = frame.id;
    return applyEdit(editor.store, "Delete layer", [&](Project& p) { return deleteLayer(p, frameId, layerId); });
}

void dropLayer(Editor& editor, const std::string& layerId, const std::string& targetLayerId) {
    const std::vector<Layer> layers = layersOf(currentLevel(editor));
    // An id that is not found gives layers.size(), which the check below treats as unknown.
    auto position = [&](const std::string& id) {
        return std::find_if(layers.begin(), layers.end(), [&](const Layer& l) { return l.id == id; }) - layers.begin();
    };
    const auto from = position(layerId), to = position(targetLayerId);
    const auto count = static_cast<std::ptrdiff_t>(layers.size());
    if (from >= count || to >= count || from == to) return;
    const std::string frameId = levelId(editor);
    // One step past each neighbour on the way, as one undo step.
    applyEdit(editor.store, "Reorder layers", [&](Project& p) {
        // For example, from 1 to 3, moveLayer runs twice with +1. Both steps happen in one
        // applyEdit, so one undo reverses the whole drop.
        for (auto at = from; at != to; at += to > from ? 1 : -1) moveLayer(p, frameId, layerId, to > from ? 1 : -1);
    });
}

void highlightLayer(Editor& editor, const std::string& layerId) { editor.view.activeLayerId = layerId; }

void expandLayer(Editor& editor, const std::string& layerId, bool expanded) {
    // Erasing before pushing keeps each id in the list at most once, however often the row is
    // expanded.
    std::erase(editor.expandedLayerIds, layerId);
    if (expanded) editor.expandedLayerIds.push_back(layerId);
}

void selectLayerObject(Editor& editor, const std::string& instanceId) {
    editor.view.tab = EditorTab::Frame;
    // Replaces the whole selection rather than adding to it.
    editor.view.selectedInstanceIds = {instanceId};
}

std::vector<std::string> draggedObjects(const Editor& editor, const std::string& instanceId) {
    const std::vector<std::string>& selected = editor.view.selectedInstanceIds;
    // A copy of the selection is returned, in its own order.
    if (contains(selected, instanceId)) return selected;
    return {instanceId};
}

std::string hideLabel(const std::string& layerName) { return "Hide " + layerName; }
std::string showLabel(const std::string& layerName) { return "Show " + layerName; }
std::string lockLabel(const std::string& layerName) { return "Lock " + layerName; }
std::string unlockLabel(const std::string& layerName) { return "Unlock " + layerName; }
std::string moveHereLabel(const std::string& layerName) { return "Move selected to " + layerName; }
std::string deleteLabel(const std::string& layerName) { return "Delete " + layerName; }

}  // namespace marzipod
