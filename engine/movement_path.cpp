// Walks through points measured from where the object was created: every
// node is an offset from the start, not from the previous node.

#include <cmath>

#include "movement_kinds.hpp"

namespace marzipod::movementRules {

using namespace std::string_view_literals;

namespace {

std::size_t lastPoint(const PathMover& mover) { return mover.points.size() - 1; }

// The leg between points k - 1 and k runs at the speed of node k - 1, both ways.
double legSpeed(const PathMover& mover) {
    const std::size_t node = mover.forward ? mover.target - 1 : mover.target;
    return node < mover.settings.nodes.size() ? mover.settings.nodes[node].speed : 0;
}

void advance(PathMover& mover, RuntimeInstance& inst) {
    const std::size_t last = lastPoint(mover);
    if (mover.forward) {
        if (mover.target < last) mover.target += 1;
        else if (mover.settings.reverseAtEnd) mover.forward = false, mover.target = last - 1;
        else if (mover.settings.loop) {
            inst.x = mover.points[0].x;
            inst.y = mover.points[0].y;
            mover.target = 1;
        } else mover.finished = true;
    } else {
        if (mover.target > 0) mover.target -= 1;
        else if (mover.settings.loop) mover.forward = true, mover.target = 1;
        else mover.finished = true;
    }
}

}  // namespace

PathMover make(const PathMovement& settings, RuntimeInstance& inst) {
    PathMover mover{settings, {{inst.x, inst.y}}, 1, true, false, false};
    for (const PathNode& node : settings.nodes) mover.points.push_back({inst.x + node.x, inst.y + node.y});
    return mover;
}

void update(PathMover& mover, RuntimeInstance& inst, MoveContext&) {
    if (mover.stopped || mover.finished || mover.points.size() < 2) {
        inst.speed = 0;
        return;
    }
    inst.speed = legSpeed(mover);
    double left = speedToPixels(inst.speed);
    // Short legs are passed through within one tick, a bounded number of them.
    const std::size_t rounds = mover.points.size() * 2 + 2;
    for (std::size_t round = 0; round < rounds && left > 0 && !mover.finished; ++round) {
        const Vector2 point = mover.points[mover.target];
        const double dx = point.x - inst.x, dy = point.y - inst.y;
        if (dx != 0 || dy != 0) inst.dir = directionFromVector(dx, dy);
        const double distance = std::hypot(dx, dy);
        if (distance > left) {
            inst.x += dx / distance * left;
            inst.y += dy / distance * left;
            break;
        }
        inst.x = point.x;
        inst.y = point.y;
        left -= distance;
        advance(mover, inst);
    }
}

void stop(PathMover& mover, RuntimeInstance&) { mover.stopped = true; }
void start(PathMover& mover, RuntimeInstance&) { mover.stopped = false; }

// Turns round towards the point it just left, where it is.
void bounce(PathMover& mover, RuntimeInstance&, std::optional<CollisionNormal>, Rng&) {
    if (mover.points.size() < 2) return;
    mover.forward = !mover.forward;
    if (mover.forward) mover.target = std::min(mover.target + 1, lastPoint(mover));
    else if (mover.target > 0) mover.target -= 1;
}

// A path without nodes has nowhere to go, so it never counts as moving.
bool isMoving(const PathMover& mover, const RuntimeInstance&) {
    return !mover.stopped && !mover.finished && mover.points.size() >= 2;
}

std::string_view desiredSequence(const PathMover& mover, const RuntimeInstance& inst) {
    return isMoving(mover, inst) ? "walking"sv : "stopped"sv;
}

}  // namespace marzipod::movementRules
