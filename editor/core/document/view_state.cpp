/*
 * Translates the view enumerations to and from the words the page uses, and answers or applies
 * small view questions and changes: the current level and layer, choosing a level or the picture
 * editor, starting play and showing a toast. Each name table is indexed by its enumeration's
 * value, so a table's order must match the order of its enumeration's members.
 */
#include "view_state.hpp"

#include <array>

namespace marzipod {

namespace {

constexpr std::array tabNames{"storyboard", "frame", "events", "picture"};
constexpr std::array mapToolNames{"pencil", "eraser", "rect", "fill", "objects"};
constexpr std::array zoomNames{"in", "out", "fit"};
constexpr std::array eventViewNames{"grid", "list"};

// Linear search that returns the matching position cast to the enumeration, so "events" at
// position 2 gives EditorTab::Events; an unknown or differently cased word gives nullopt.
template <typename Enum, typename Names>
std::optional<Enum> lookUp(const Names& names, std::string_view name) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (name == names[i]) return static_cast<Enum>(i);
    return std::nullopt;
}

}  // namespace

// Indexes the table by the enumeration's underlying value, so every value must lie within its
// table.
const char* tabName(EditorTab tab) { return tabNames[static_cast<std::size_t>(tab)]; }
const char* mapToolName(MapTool tool) { return mapToolNames[static_cast<std::size_t>(tool)]; }
const char* zoomRequestName(ZoomRequest kind) { return zoomNames[static_cast<std::size_t>(kind)]; }
const char* eventViewName(EventView view) { return eventViewNames[static_cast<std::size_t>(view)]; }
std::optional<EditorTab> tabFromName(std::string_view name) { return lookUp<EditorTab>(tabNames, name); }
std::optional<MapTool> mapToolFromName(std::string_view name) { return lookUp<MapTool>(mapToolNames, name); }
std::optional<ZoomRequest> zoomRequestFromName(std::string_view name) { return lookUp<ZoomRequest>(zoomNames, name); }
std::optional<EventView> eventViewFromName(std::string_view name) { return lookUp<EventView>(eventViewNames, name); }

// A selected id is returned only if a level with that id still exists; otherwise the first level's
// id, or an empty string when the project has no levels.
std::string currentFrameId(const ViewState& view, const Project& project) {
    if (view.selectedFrameId)
        for (const Frame& frame : project.frames)
            if (frame.id == *view.selectedFrameId) return frame.id;
    return project.frames.empty() ? std::string() : project.frames.front().id;
}

std::size_t currentFrameIndex(const ViewState& view, const Project& project) {
    std::string id = currentFrameId(view, project);
    for (std::size_t i = 0; i < project.frames.size(); ++i)
        if (project.frames[i].id == id) return i;
    // Reached only when the project has no levels, so 0 stands for both the first level and no
    // level at all.
    return 0;
}

void selectFrame(ViewState& view, const std::string& frameId, EditorTab tab) {
    // Instance ids belong to one level, so the selection is dropped only when the level changes;
    // choosing the same level again keeps it.
    if (view.selectedFrameId != frameId) view.selectedInstanceIds.clear();
    view.selectedFrameId = frameId;
    view.tab = tab;
}

bool editPictures(ViewState& view, const Project& project, const std::string& typeId) {
    const ObjectType* type = project.objectTypes.find(typeId);
    // An unknown type id or any other kind returns false before the view is touched.
    if (!type || (type->kind() != ObjectKind::Active && type->kind() != ObjectKind::Backdrop)) return false;
    view.pictureTypeId = typeId;
    view.tab = EditorTab::Picture;
    return true;
}

std::optional<std::string> currentLayerFor(const ViewState& view, const Frame& frame) {
    if (!frame.layers || frame.layers->empty()) return std::nullopt;
    const auto& layers = *frame.layers;
    // An active id that no longer names a layer falls through to the search below. Example: layers
    // [A visible, B visible, C hidden] with no active layer give B; with all three hidden, C.
    if (view.activeLayerId)
        for (const Layer& layer : layers)
            if (layer.id == *view.activeLayerId) return layer.id;
    // The list runs from back to front.
    for (auto it = layers.rbegin(); it != layers.rend(); ++it)
        if (it->visible) return it->id;
    return layers.back().id;
}

bool startPlay(ViewState& view, std::int64_t startFrame) {
    // A second start while a run exists is refused, so playCount counts only runs that actually
    // started.
    if (view.play) return false;
    view.play = PlayRun{startFrame};
    view.playCount += 1;
    return true;
}

void showToast(ViewState& view, std::string message) {
    view.toast = std::move(message);
    view.toastSerial += 1;
}

}  // namespace marzipod
