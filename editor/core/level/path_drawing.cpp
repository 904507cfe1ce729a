/*
 * Turns a pointer drag into the path movement of a sprite's type. startPathDrawing marks a placed
 * sprite in view.pathDrawingInstanceId. While the pointer drags, addPathPoint keeps points spaced
 * apart. finishPath clears the mark and, if it still named this sprite, turns the points into path
 * nodes relative to the sprite, applied as one edit.
 */
#include "path_drawing.hpp"

#include <cmath>

#include "editor/core/edits/edit_operations.hpp"

namespace marzipod {

bool addPathPoint(PathDrag& drag, Point at) {
    if (!drag.points.empty()) {
        const Point& last = drag.points.back();
        // A point closer than 12 pixels to the last kept one is dropped. From (0, 0), a point at
        // (8, 8), about 11.3 away, is skipped, and one at (9, 9), about 12.7 away, is taken. The
        // first point is always taken.
        if (std::hypot(at.x - last.x, at.y - last.y) < pathPointSpacing) return false;
    }
    drag.points.push_back(at);
    return true;
}

namespace {

// The sprite placed in the current level with that id.
const Instance* placedSprite(const Project& project, const ViewState& view, std::string_view instanceId) {
    // Looks only in the current level, and only at Active objects. Null for any other kind or an
    // unknown type.
    const Frame& frame = project.frames[currentFrameIndex(view, project)];
    for (const Instance& instance : frame.instances)
        if (instance.id == instanceId) {
            const ObjectType* type = project.objectTypes.find(instance.typeId);
            return type && type->kind() == ObjectKind::Active ? &instance : nullptr;
        }
    return nullptr;
}

}  // namespace

std::optional<PathButton> pathButtonFor(const Project& project, const ViewState& view, std::string_view instanceId) {
    if (!placedSprite(project, view, instanceId)) return std::nullopt;
    bool drawing = view.pathDrawingInstanceId == instanceId;
    return PathButton{drawing ? "Drag in the level\u2026" : "\u270f\ufe0f Draw the path with the mouse", drawing};
}

bool startPathDrawing(const Project& project, ViewState& view, std::string_view instanceId) {
    if (!placedSprite(project, view, instanceId)) return false;
    view.pathDrawingInstanceId = std::string(instanceId);
    showToast(view, "Now drag in the level to draw the path, starting anywhere.");
    return true;
}

bool finishPath(const PathDrag& drag, DocumentStore& store, ViewState& view) {
    const bool stillDrawing = view.pathDrawingInstanceId == drag.instanceId;
    // Cleared before any check, so every release ends the drawing even when nothing is saved.
    view.pathDrawingInstanceId.reset();
    // Escape may have called the drawing off while the button was down.
    if (!stillDrawing || drag.points.size() < 2) return false;
    const Project& project = store.project;
    const Frame* frame = nullptr;
    // The level is found by the id the drag recorded, not by the current level.
    for (const Frame& candidate : project.frames)
        if (candidate.id == drag.frameId) frame = &candidate;
    const Instance* instance = nullptr;
    if (frame)
        for (const Instance& candidate : frame->instances)
            if (candidate.id == drag.instanceId) instance = &candidate;
    const ObjectType* type = instance ? project.objectTypes.find(instance->typeId) : nullptr;
    const auto* sprite = type ? fieldsOf<ActiveType>(*type) : nullptr;
    if (!sprite) return false;

    PathMovement path;
    // Starting from the existing path keeps its other settings; only its nodes are replaced.
    if (const auto* existing = std::get_if<PathMovement>(&sprite->movement)) path = *existing;
    const double speed = path.nodes.empty() ? newPathSpeed : path.nodes.front().speed;
    path.nodes.clear();
    for (const Point& point : drag.points)
        path.nodes.push_back({std::floor(point.x - instance->x + 0.5), std::floor(point.y - instance->y + 0.5), speed});
    // The type id is copied out, so the edit's lambda does not read through a pointer into the
    // project it changes.
    const std::string typeId = type->id;
    applyEdit(store, "Draw a path", [&](Project& p) { setMovement(p, typeId, path); });
    showToast(view, "Path drawn with " + std::to_string(drag.points.size()) + " points. Press Play to watch it.");
    return true;
}

}  // namespace marzipod
