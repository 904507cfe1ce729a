#include "move_drag.hpp"

#include <algorithm>
#include <cmath>

#include "editor/core/edits/edit_operations.hpp"

namespace marzipod {

namespace {

double roundHalfUp(double value) { return std::floor(value + 0.5); }

}  // namespace

MoveDrag startMoveDrag(const Frame& frame, const std::vector<std::string>& ids, double screenX, double screenY,
                       std::string mergeKey, bool copy, bool alt) {
    MoveDrag drag;
    drag.frameId = frame.id;
    drag.startX = screenX;
    drag.startY = screenY;
    drag.mergeKey = std::move(mergeKey);
    drag.copy = copy;
    drag.alt = alt;
    for (const Instance& instance : frame.instances) {
        if (std::find(ids.begin(), ids.end(), instance.id) == ids.end()) continue;
        drag.ids.push_back(instance.id);
        drag.starts.push_back({instance.x, instance.y});
    }
    return drag;
}

Point dragOffset(Point travel, Point firstStart, bool snap, double grid) {
    if (!snap || grid <= 0) return {roundHalfUp(travel.x), roundHalfUp(travel.y)};
    // Snapping moves the first object onto the grid; the others keep their
    // places relative to it, so they all move by the same offset.
    const double x = roundHalfUp((firstStart.x + travel.x) / grid) * grid;
    const double y = roundHalfUp((firstStart.y + travel.y) / grid) * grid;
    return {roundHalfUp(x - firstStart.x), roundHalfUp(y - firstStart.y)};
}

DragStep followPointer(MoveDrag& drag, DocumentStore& store, ViewState& view, double screenX, double screenY,
                       double zoom) {
    DragStep step;
    if (drag.ids.empty()) return step;
    const double dx = screenX - drag.startX, dy = screenY - drag.startY;
    if (!drag.moving && std::hypot(dx, dy) < moveThresholdPixels) return step;
    if (!drag.moving) {
        drag.moving = true;
        if (drag.copy) {
            drag.ids = applyEdit(
                store, "Duplicate", [&](Project& p) { return duplicateInstances(p, drag.frameId, drag.ids, 0, 0); },
                drag.mergeKey);
            view.selectedInstanceIds = drag.ids;
            drag.edited = step.copied = true;
        }
    }
    const Point offset = dragOffset({dx / zoom, dy / zoom}, drag.starts.front(), view.snapToGrid && !drag.alt,
                                    static_cast<double>(view.gridSize));
    if (offset.x == drag.offset.x && offset.y == drag.offset.y) return step;
    drag.offset = offset;
    std::vector<InstancePosition> moves;
    moves.reserve(drag.ids.size());
    for (std::size_t i = 0; i < drag.ids.size(); ++i)
        moves.push_back({drag.ids[i], drag.starts[i].x + offset.x, drag.starts[i].y + offset.y});
    applyEdit(store, drag.ids.size() == 1 ? "Move object" : "Move objects",
              [&](Project& p) { moveInstances(p, drag.frameId, moves); }, drag.mergeKey);
    drag.edited = step.moved = true;
    return step;
}

void endMoveDrag(const MoveDrag& drag, DocumentStore& store) {
    if (drag.edited) sealEdit(store);
}

}  // namespace marzipod
