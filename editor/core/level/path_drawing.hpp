#pragma once
// Drawing a sprite's path with the pointer: the points the pointer leaves
// behind become the nodes of the sprite type's path movement.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/core/document/document_store.hpp"
#include "editor/core/document/view_state.hpp"

namespace marzipod {

// A new point is taken when the pointer is this far from the last one.
inline constexpr double pathPointSpacing = 12;
// The speed of the nodes of a type that has no path yet.
inline constexpr double newPathSpeed = 25;

// The button that starts drawing the path of a sprite placed in the current
// level; none for other objects. It reads "Drag in the level…" while that
// sprite's path is being drawn.
struct PathButton {
    std::string label;
    bool drawing;
};
std::optional<PathButton> pathButtonFor(const Project& project, const ViewState& view, std::string_view instanceId);
// Pressing it: the next drag in the level draws that sprite's path, and the
// toast says so. False for anything but a sprite placed in the current level.
bool startPathDrawing(const Project& project, ViewState& view, std::string_view instanceId);

struct PathDrag {
    std::string frameId;
    std::string instanceId;
    std::vector<Point> points;  // level pixels, the press first
};

// Takes the point when it is far enough from the last one; true when taken.
bool addPathPoint(PathDrag& drag, Point at);

// The release: path drawing ends. With at least two points, a sprite that
// still exists gets them as the nodes of its type's path (relative to the
// sprite, rounded, each with the speed of the type's first node, or 25 for a
// type without a path, whose movement becomes a new looping path): the edit
// "Draw a path" and the toast "Path drawn with {n} points. Press Play to
// watch it.". Otherwise nothing changes. True when the game changed.
bool finishPath(const PathDrag& drag, DocumentStore& store, ViewState& view);

}  // namespace marzipod
