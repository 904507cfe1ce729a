/*
 * Shared stepping helpers: an object's box measured once as an offset from its position, the
 * obstacle-aware move built on that box, restoring the tick's start position, and a pair of keys
 * read as an axis.
 */
#include "movement_stepping.hpp"

namespace marzipod {

// The box measured at position (0, 0) is the offset that at(x, y) adds to any position.
BoxShape boxShapeOf(const Scene& scene, const RuntimeInstance& inst) { return BoxShape{scene.bounds(inst, 0, 0)}; }

bool moveWithObstacles(RuntimeInstance& inst, double dx, double dy, Scene& scene) {
    const ObstacleSet& obstacles = scene.obstacles;
    if (obstacles.isEmpty()) {
        inst.x += dx;
        inst.y += dy;
        return true;
    }
    const BoxShape shape = boxShapeOf(scene, inst);
    if (obstacles.hits(shape.at(inst.x, inst.y), solidOnly)) {
        inst.x += dx;
        inst.y += dy;
        return true;
    }
    const double candidates[3][2] = {{inst.x + dx, inst.y + dy}, {inst.x + dx, inst.y}, {inst.x, inst.y + dy}};
    for (const auto& [x, y] : candidates) {
        // Skips a candidate equal to the current spot, such as the horizontal one when dx is 0;
        // otherwise it would report a move that never happened.
        if (x == inst.x && y == inst.y) continue;
        if (obstacles.hits(shape.at(x, y), solidOnly)) continue;
        inst.x = x;
        inst.y = y;
        return true;
    }
    return false;
}

void putBack(RuntimeInstance& inst) {
    inst.x = inst.prevX;
    inst.y = inst.prevY;
}

int keyAxis(const InputView& input, const std::string& positive, const std::string& negative) {
    return (input.down(positive) ? 1 : 0) - (input.down(negative) ? 1 : 0);
}

}  // namespace marzipod
