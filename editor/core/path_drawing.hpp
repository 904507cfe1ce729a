#pragma once
// Drawing a sprite's path with the pointer: the points the pointer leaves
// behind become the nodes of the sprite type's path movement.

#include <string>
#include <vector>

#include "document_store.hpp"
#include "view_state.hpp"

namespace marzipod {

// A new point is taken when the pointer is this far from the last one.
inline constexpr double pathPointSpacing = 12;
// The speed of the nodes of a type that has no path yet.
inline constexpr double newPathSpeed = 25;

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
