#pragma once
// When two things touch and from which side, and when an object crosses the
// edge of the play area. The box tests themselves (`overlap`, `intersection`,
// `masksOverlap`) live in rect.hpp, and the scene's `touching` combines them
// with the pictures' masks; this file holds the rules built on top of them.

#include <optional>

#include "model/event_row.hpp"
#include "rect.hpp"
#include "runtime_instance.hpp"

namespace marzipod {

struct Scene;

// Side of impact ------------------------------------------------------------

// The side `box` hit `other` from, given where it was when the tick began:
// from the other thing towards the object (nx = -1: it came from the left).
// An object that was already overlapping takes the axis of least penetration.
CollisionNormal collisionNormal(const Rect& box, const Rect& prevBox, const Rect& other);

// The side from which an object hit the first solid or platform area its box
// overlaps (obstacle-set order); none when it overlaps no such area.
std::optional<CollisionNormal> backgroundNormal(const Scene& scene, const RuntimeInstance& inst);

// Play area (W and H are the scene's world size) -------------------------------

using EdgeFlags = PlayAreaEdges;  // one flag per side of the level

// The edges the object started to stick out over in this tick.
inline EdgeFlags leaveFlags(const Rect& box, const Rect& prevBox, double W, double H) {
    EdgeFlags flags;
    flags.top = prevBox.y >= 0 && box.y < 0;
    flags.bottom = prevBox.bottom() <= H && box.bottom() > H;
    flags.left = prevBox.x >= 0 && box.x < 0;
    flags.right = prevBox.right() <= W && box.right() > W;
    return flags;
}
// The edges the box sticks out over now; none set: completely inside.
EdgeFlags outsideFlags(const Rect& box, double W, double H);
bool anyFlag(const EdgeFlags& flags);
// Whether any side is set in both.
inline bool flagsMatch(const EdgeFlags& flags, const PlayAreaEdges& edges) {
    return (flags.top && edges.top) || (flags.bottom && edges.bottom) || (flags.left && edges.left) ||
           (flags.right && edges.right);
}
// The normal that turns an object back from the edges it crossed.
CollisionNormal edgeNormal(const EdgeFlags& flags);
// Nothing of the box is inside the level.
bool completelyOutside(const Rect& box, double W, double H);

}  // namespace marzipod
