/*
 * Moves the dragged level objects by the pointer's travel as one mergeable edit. startMoveDrag
 * records each chosen object's id, start position and index in the level's object list.
 * followPointer waits for the threshold, runs the duplicate of a copy drag once, works out the
 * offset with dragOffset and applies it in place through editInPlace under the drag's merge key.
 * endMoveDrag seals that edit. The cached indices are checked before each move and rebuilt by id
 * when the list has changed, and any object gone from the level is skipped.
 */
#include "move_drag.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "editor/core/edits/edit_operations.hpp"

namespace marzipod {

namespace {

// Rounds halves upward for both signs: 2.5 becomes 3 and -2.5 becomes -2, so a negative travel
// rounds the same way as a positive one.
double roundHalfUp(double value) { return std::floor(value + 0.5); }

Frame* findFrame(Project& project, const std::string& frameId) {
    for (Frame& frame : project.frames)
        if (frame.id == frameId) return &frame;
    return nullptr;
}

// Finds the dragged objects in the level again when the list of objects
// changed under the drag (the copies of a copy drag, another edit).
void findPlaces(MoveDrag& drag, const Frame& frame) {
    // The index makes the rebuild linear in the level's size. Its keys view the instances' own
    // strings, so it must not outlive this call.
    std::unordered_map<std::string_view, std::size_t> byId;
    byId.reserve(frame.instances.size());
    for (std::size_t i = 0; i < frame.instances.size(); ++i) byId.emplace(frame.instances[i].id, i);
    drag.places.clear();
    for (const std::string& id : drag.ids) {
        auto found = byId.find(id);
        // An id no longer in the level gets the list's size as its place, which moveDragged treats
        // as gone and skips.
        drag.places.push_back(found == byId.end() ? frame.instances.size() : found->second);
    }
}

// True only when every cached place is in range and still holds the same id. Any insertion,
// removal or reorder ahead of a dragged object fails this and forces findPlaces.
bool placesHold(const MoveDrag& drag, const Frame& frame) {
    if (drag.places.size() != drag.ids.size()) return false;
    for (std::size_t i = 0; i < drag.ids.size(); ++i)
        if (drag.places[i] >= frame.instances.size() || frame.instances[drag.places[i]].id != drag.ids[i])
            return false;
    return true;
}

// Every dragged object at its start plus the offset; one gone from the level stays gone.
void moveDragged(MoveDrag& drag, Frame& frame, Point offset) {
    if (!placesHold(drag, frame)) findPlaces(drag, frame);
    for (std::size_t i = 0; i < drag.ids.size(); ++i) {
        if (drag.places[i] >= frame.instances.size()) continue;
        Instance& instance = frame.instances[drag.places[i]];
        // Each object is set from its start plus the whole offset, not nudged from where it is
        // now, so rounding never builds up over many moves.
        instance.x = roundHalfUp(drag.starts[i].x + offset.x);
        instance.y = roundHalfUp(drag.starts[i].y + offset.y);
    }
}

}  // namespace

// Walking the level rather than `ids` keeps ids, starts and places parallel and in the level's
// order. Ids not in the level are dropped, and so are repeats. starts.front() is the first object
// in level order, the one dragOffset snaps.
MoveDrag startMoveDrag(const Frame& frame, const std::vector<std::string>& ids, double screenX, double screenY,
                       std::string mergeKey, bool copy, bool alt) {
    MoveDrag drag;
    drag.frameId = frame.id;
    drag.startX = screenX;
    drag.startY = screenY;
    drag.mergeKey = std::move(mergeKey);
    drag.copy = copy;
    drag.alt = alt;
    const std::unordered_set<std::string_view> chosen(ids.begin(), ids.end());
    for (std::size_t i = 0; i < frame.instances.size(); ++i) {
        const Instance& instance = frame.instances[i];
        if (!chosen.contains(instance.id)) continue;
        drag.ids.push_back(instance.id);
        drag.starts.push_back({instance.x, instance.y});
        drag.places.push_back(i);
    }
    return drag;
}

Point dragOffset(Point travel, Point firstStart, bool snap, double grid) {
    // Without snapping, or with a grid of zero or less, the travel is only rounded: (3.4, -2.5)
    // gives (3, -2).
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
    // Below the threshold nothing is edited: travel (2, 2) is about 2.83 pixels, under 3. Once
    // moving is set, the threshold no longer applies, even if the pointer comes back.
    if (!drag.moving && std::hypot(dx, dy) < moveThresholdPixels) return step;
    if (!drag.moving) {
        drag.moving = true;
        if (drag.copy) {
            // The duplicate runs once, and its ids replace the dragged ones. The starts stay as
            // recorded. The stale places fail placesHold and are rebuilt by id in moveDragged.
            drag.ids = applyEdit(
                store, "Duplicate", [&](Project& p) { return duplicateInstances(p, drag.frameId, drag.ids, 0, 0); },
                drag.mergeKey);
            view.selectedInstanceIds = drag.ids;
            drag.edited = step.copied = true;
        }
    }
    // Travel is divided by the zoom to get level pixels: 30 canvas pixels at zoom 2 is 15. Alt
    // keeps the objects off the grid.
    const Point offset = dragOffset({dx / zoom, dy / zoom}, drag.starts.front(), view.snapToGrid && !drag.alt,
                                    static_cast<double>(view.gridSize));
    // While the rounded offset stays the same, no edit is made and nothing is reported.
    if (offset.x == drag.offset.x && offset.y == drag.offset.y) return step;
    drag.offset = offset;
    Frame* frame = findFrame(store.project, drag.frameId);
    // With the level gone, the offset is still recorded but nothing moves.
    if (!frame) return step;
    // The move shares the merge key with the duplicate, so the whole drag becomes one undo step.
    editInPlace(
        store, drag.ids.size() == 1 ? "Move object" : "Move objects",
        [&](Project&) { moveDragged(drag, *frame, offset); }, drag.mergeKey);
    drag.moves += 1;
    drag.edited = step.moved = true;
    return step;
}

void endMoveDrag(const MoveDrag& drag, DocumentStore& store) {
    // A drag that never edited anything has no step to seal.
    if (drag.edited) sealEdit(store);
}

}  // namespace marzipod
