#pragma once
// Dragging placed objects in the level view: every selected object moves by
// the pointer's travel, the whole drag (with the copies of a copy drag) one
// undo step. The objects move in place at every pointer move; the step is
// recorded when the drag ends.

#include <string>
#include <vector>

#include "editor/core/document/document_store.hpp"
#include "editor/core/document/view_state.hpp"

namespace marzipod {

// The pointer must travel this many canvas pixels before anything moves, so
// that a click only selects.
inline constexpr double moveThresholdPixels = 3;

struct MoveDrag {
    std::string frameId;
    double startX = 0, startY = 0;   // the press, canvas pixels
    std::vector<std::string> ids;    // the dragged objects, in the level's order
    std::vector<Point> starts;       // where they were when the drag began
    std::vector<std::size_t> places;  // where they are in the level's list of objects, when known
    std::string mergeKey;            // "drag-{n}"
    bool copy = false;               // Alt or Control: copies are made and dragged
    bool alt = false;                // Alt also leaves the grid alone
    bool moving = false;             // the pointer has gone the threshold
    Point offset;                    // the offset last applied
    std::int64_t moves = 0;          // how many times the objects moved
    bool edited = false;             // the drag changed the game
};

// A drag of the objects of `ids` that lie in the level, started at a press.
MoveDrag startMoveDrag(const Frame& frame, const std::vector<std::string>& ids, double screenX, double screenY,
                       std::string mergeKey, bool copy, bool alt);

// The offset every dragged object moves by: the travel in level pixels,
// corrected when snapping so that the first dragged object lands on the
// grid, rounded to whole pixels.
Point dragOffset(Point travel, Point firstStart, bool snap, double grid);

// Follows the pointer: past the threshold, the first movement of a copy drag
// runs "Duplicate" (the copies become the selection and are dragged from
// then on), and every change of the offset moves the objects in place as
// "Move object" or "Move objects", all under the drag's merge key. Says
// which of the two it did.
struct DragStep {
    bool copied = false;
    bool moved = false;
};
DragStep followPointer(MoveDrag& drag, DocumentStore& store, ViewState& view, double screenX, double screenY,
                       double zoom);

// The release: the undo step is recorded and sealed, so the next drag starts a new one.
void endMoveDrag(const MoveDrag& drag, DocumentStore& store);

}  // namespace marzipod
