// Operations on a level's layers. The list runs from back to front.
#include <algorithm>
#include <cctype>

#include "edit_operations.hpp"
#include "model/ids.hpp"
#include "model/model_queries.hpp"
#include "model/typed_text.hpp"

namespace marzipod {

namespace {

// The first layer edit on a level gives it its own list, and puts every
// object without a valid layer on the first layer.
std::vector<Layer>& explicitLayers(Frame& frame) {
    // Without a list of its own (or with an empty one) the level takes the list layersOf builds
    // for it; from then on every layer edit works on frame.layers.
    if (!frame.layers || frame.layers->empty()) frame.layers = layersOf(frame);
    std::vector<Layer>& layers = *frame.layers;
    for (Instance& instance : frame.instances) {
        // An instance is invalid when it has no layer or names an id that is not in the list;
        // either way it lands on the back-most layer.
        bool valid = instance.layer && std::any_of(layers.begin(), layers.end(),
                                                   [&](const Layer& l) { return l.id == *instance.layer; });
        if (!valid) instance.layer = layers.front().id;
    }
    return layers;
}

// Gives the index of the first layer with that id, or -1, so callers test with < 0.
std::ptrdiff_t layerPosition(const std::vector<Layer>& layers, std::string_view layerId) {
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i].id == layerId) return static_cast<std::ptrdiff_t>(i);
    return -1;
}

}  // namespace

std::string addLayer(Project& project, std::string_view frameId, std::optional<std::string> name) {
    std::vector<Layer>& layers = explicitLayers(frameById(project, frameId));
    Layer layer;
    // The fixed defaultLayerId is taken again whenever no layer holds it, so deleting that layer
    // frees the id for the next add; otherwise a fresh id is made.
    layer.id = layerPosition(layers, defaultLayerId) < 0 ? std::string(defaultLayerId) : makeId("layer");
    std::string wanted = name ? trimmed(*name) : std::string();
    if (wanted.empty()) {
        // The search starts at the count plus one and ignores case: with layers "Layer 1" and
        // "layer 3", n starts at 3, "layer 3" clashes, so the new name is "Layer 4".
        for (std::size_t n = layers.size() + 1;; ++n) {
            wanted = "Layer " + std::to_string(n);
            std::string key = lowerCase(wanted);
            if (std::none_of(layers.begin(), layers.end(), [&](const Layer& l) { return lowerCase(l.name) == key; }))
                break;
        }
    }
    layer.name = wanted;
    // The id is copied first because push_back moves the layer.
    std::string id = layer.id;
    layers.push_back(std::move(layer));
    return id;
}

void patchLayer(Project& project, std::string_view frameId, std::string_view layerId, const LayerPatch& patch) {
    std::vector<Layer>& layers = explicitLayers(frameById(project, frameId));
    std::ptrdiff_t at = layerPosition(layers, layerId);
    // An unknown id changes nothing, though explicitLayers has already given the level its own
    // list.
    if (at < 0) return;
    Layer& layer = layers[static_cast<std::size_t>(at)];
    if (patch.visible) layer.visible = *patch.visible;
    if (patch.locked) layer.locked = *patch.locked;
    if (patch.name) {
        std::string name = trimmed(*patch.name);
        // A blank or whitespace-only name keeps the old one.
        if (!name.empty()) layer.name = name;
    }
}

void moveLayer(Project& project, std::string_view frameId, std::string_view layerId, std::int64_t step) {
    std::vector<Layer>& layers = explicitLayers(frameById(project, frameId));
    std::ptrdiff_t at = layerPosition(layers, layerId);
    // Only the sign of step counts, so a layer moves one place: in [A, B, C], moving B by +5 swaps
    // it with C, giving [A, C, B].
    std::ptrdiff_t other = at + (step < 0 ? -1 : 1);
    if (at < 0 || step == 0 || other < 0 || other >= static_cast<std::ptrdiff_t>(layers.size())) return;
    std::swap(layers[static_cast<std::size_t>(at)], layers[static_cast<std::size_t>(other)]);
}

bool deleteLayer(Project& project, std::string_view frameId, std::string_view layerId) {
    Frame& frame = frameById(project, frameId);
    std::vector<Layer>& layers = explicitLayers(frame);
    std::ptrdiff_t at = layerPosition(layers, layerId);
    if (at < 0 || layers.size() <= 1) return false;
    // The heir is the layer just behind, or for the back-most one the layer in front. It is a
    // reference into the list, so the erase has to wait until the objects are moved.
    const std::string& heir = layers[static_cast<std::size_t>(at == 0 ? 1 : at - 1)].id;
    for (Instance& instance : frame.instances)
        if (instance.layer == layerId) instance.layer = heir;
    layers.erase(layers.begin() + at);
    return true;
}

void moveToLayer(Project& project, std::string_view frameId, const std::vector<std::string>& ids,
                 std::string_view layerId) {
    Frame& frame = frameById(project, frameId);
    std::vector<Layer>& layers = explicitLayers(frame);
    // The target layer must exist; ids matching no instance are ignored.
    if (layerPosition(layers, layerId) < 0) return;
    for (Instance& instance : frame.instances)
        if (std::find(ids.begin(), ids.end(), instance.id) != ids.end()) instance.layer = std::string(layerId);
}

}  // namespace marzipod
