/*
 * Works out which side one box met another from, and where a box stands against the play area's
 * edges. collisionNormal compares, axis by axis, where the box was at the start of the tick with
 * the other box, and falls back to the axis of shallower overlap. backgroundNormal applies it to
 * the first solid or platform area the obstacle query returns. The edge helpers compare the box
 * with 0, W and H.
 */
#include "collision.hpp"

#include <algorithm>

#include "scene.hpp"

namespace marzipod {

namespace {

double centreX(const Rect& box) { return box.x + box.w / 2; }
double centreY(const Rect& box) { return box.y + box.h / 2; }

}  // namespace

CollisionNormal collisionNormal(const Rect& box, const Rect& prevBox, const Rect& other) {
    CollisionNormal normal;
    // An axis gets a sign only if the boxes were apart on it at the start, so a corner approach
    // sets both. For example, prevBox spans x 0 to 10 and other spans 10 to 20: the centres 5 and
    // 15 give nx = -1.
    if (prevBox.right() <= other.x || prevBox.x >= other.right())
        normal.nx = centreX(prevBox) < centreX(other) ? -1 : 1;
    if (prevBox.bottom() <= other.y || prevBox.y >= other.bottom())
        normal.ny = centreY(prevBox) < centreY(other) ? -1 : 1;
    if (normal.nx == 0 && normal.ny == 0) {
        // Already inside when the tick began (or it started there): push out
        // along the axis it is least deep in.
        const double across = std::min(box.right() - other.x, other.right() - box.x);
        const double down = std::min(box.bottom() - other.y, other.bottom() - box.y);
        // A tie goes to ny.
        if (across < down)
            normal.nx = centreX(box) < centreX(other) ? -1 : 1;
        else
            normal.ny = centreY(box) < centreY(other) ? -1 : 1;
    }
    return normal;
}

std::optional<CollisionNormal> backgroundNormal(const Scene& scene, const RuntimeInstance& inst) {
    const Rect box = scene.bounds(inst);
    const auto found =
        scene.obstacles.query(box, kindBit(ObstacleKind::Obstacle) | kindBit(ObstacleKind::Platform));
    if (found.empty()) return std::nullopt;
    return collisionNormal(box, scene.prevBounds(inst), found.front()->rect);
}

EdgeFlags outsideFlags(const Rect& box, double W, double H) {
    EdgeFlags flags;
    flags.top = box.y < 0;
    flags.bottom = box.bottom() > H;
    flags.left = box.x < 0;
    flags.right = box.right() > W;
    return flags;
}

bool anyFlag(const EdgeFlags& flags) { return flags.top || flags.bottom || flags.left || flags.right; }

CollisionNormal edgeNormal(const EdgeFlags& flags) {
    CollisionNormal normal;
    // When both are set, left wins.
    normal.nx = flags.left ? 1 : flags.right ? -1 : 0;
    normal.ny = flags.top ? 1 : flags.bottom ? -1 : 0;
    return normal;
}

bool completelyOutside(const Rect& box, double W, double H) {
    return box.right() <= 0 || box.x >= W || box.bottom() <= 0 || box.y >= H;
}

}  // namespace marzipod
